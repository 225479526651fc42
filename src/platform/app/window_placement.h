#pragma once
// Windows open where the user can reach them. A position from a settings
// file written on another desktop, or a default of 0, 0 under a panel at
// the top of the screen, would put a window's title bar off the screen or
// under the panel: such a window could be neither moved nor closed with the
// mouse, and a stay-on-top one would cover the main window for good.

#include "platform/app/services.h"
#include "platform/ui/controls.h"

namespace mirelo::app {

// Where the frame of a window of width x height that is asked to stand at
// left, top goes: inside the work area of the monitor that holds most of
// it (the primary one when none does), moved as little as needed and never
// resized; a window larger than the area stands at the area's left or top
// edge, so that its title bar is on the screen.
ScreenPoint placeInsideWorkArea(const Screens& screens, int left, int top, int width, int height);

// Moves a form with a frame inside the work area (a frameless one, such as
// a desktop cover, stands where it asks).
void keepInsideWorkArea(ui::Form& window, const Screens& screens);

// From now on, every time the form shows.
void keepInsideWorkAreaWhenShown(ui::Form& window, const Screens& screens);

} // namespace mirelo::app
