#pragma once
// What a window's frame adds on the screen. A form's Top and Left are where
// its frame stands, its Width and Height its client area's: a window laid
// along another one's bottom edge needs the height the frame adds too.

#include "platform/ui/controls.h"

namespace mirelo::ui {

// A shown window's height with the title bar and borders the window manager
// put around it; its client height while it is hidden or has no frame.
int outerHeight(const Form& window);

} // namespace mirelo::ui
