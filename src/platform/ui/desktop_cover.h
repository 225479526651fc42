#pragma once
// The desktop cover: a window without border laid over a screen behind the
// program's own windows, so that the viewer sees nothing of the desktop.
// Each program keeps its own cover window and says which screen it covers
// and with what; the placing and the one-colour fill are the same for all.

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mirelo::ui {

// The cover window over the area (screen coordinates), its content as
// large at the window's top-left. It comes up without taking the focus: a
// borderless window that fills a screen counts as a full-screen one with
// window managers while it has the focus (openbox lifts it above every
// other window, on-top ones too), so the windows raised after it stay above
// it.
void placeDesktopCover(Form& cover, Control& content, const Rect& area);

// The bitmap from (0, 0) to width x height in one colour, the canvas's pen
// and brush left in it (a later fill of the same canvas draws in it too).
void fillOneColour(Bitmap& picture, Color colour, int width, int height);

// The cover's image as large as the image control, in one colour.
void paintCoverColour(Image& image, Color colour);

} // namespace mirelo::ui
