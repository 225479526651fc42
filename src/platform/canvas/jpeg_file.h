#pragma once
// A picture written as a JPEG file's bytes, for pictures the program draws
// itself and leaves in its folder.

#include "platform/canvas/canvas.h"

#include <string>

namespace mirelo::ui {

// The bytes of a JPEG file of the picture (quality 0 to 100); empty for an
// empty picture or when the system has no JPEG writer.
std::string jpegBytesOf(const Bitmap& picture, int quality = 90);

} // namespace mirelo::ui
