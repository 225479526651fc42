#pragma once
// The built-in background picture of a frameless caption screen: white with
// a red arrow pointing left, 73 x 53. It is also the size a cleared
// background takes.

#include "platform/canvas/canvas.h"

namespace mirelo::caption {

inline constexpr int kArrowWidth = 73;
inline constexpr int kArrowHeight = 53;

// The picture drawn into b, which takes its size.
void drawBuiltInArrow(ui::Bitmap& b);

} // namespace mirelo::caption
