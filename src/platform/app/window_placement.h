#pragma once
// Windows open where the user can reach them. A position from a settings
// file written on another desktop, or a default of 0, 0 under a panel at
// the top of the screen, would put a window's title bar off the screen or
// under the panel: such a window could be neither moved nor closed with the
// mouse, and a stay-on-top one would cover the main window for good.

#include "platform/app/services.h"
#include "platform/ui/controls.h"

#include <functional>
#include <vector>

namespace mirelo::app {

// Where the frame of a window of width x height that is asked to stand at
// left, top goes: inside the work area of the monitor that holds most of
// it (the primary one when none does), moved as little as needed and never
// resized; a window larger than the area stands at the area's left or top
// edge, so that its title bar is on the screen.
ScreenPoint placeInsideWorkArea(const Screens& screens, int left, int top, int width, int height);

// Where the frame of a window of width x height goes that has no place of
// its own, beside the frame of the window it serves (owner): to the
// owner's right, else below it, wherever it fits whole into the work area
// of the owner's monitor. Where neither fits, it stands as far right as
// the area lets it, with its top no higher than keepClearBottom (the foot
// of the owner's page tabs, which it must not cover) while it lies over
// the owner.
ScreenPoint placeBeside(const Screens& screens, const ScreenRect& owner, int keepClearBottom, int width, int height);

// As above, where other windows (open, the frames of those that stand)
// already stand beside the owner: the place above if it covers none of
// them, else the place beside the owner or beside one of them that covers
// the least of them, then the least of the owner, never its tabs; and
// never exactly where another one stands, so that each has its own place.
ScreenPoint placeBeside(const Screens& screens, const ScreenRect& owner, int keepClearBottom, int width, int height,
                        const std::vector<ScreenRect>& open);

// The frame of a form as it stands or will stand: its place and its
// client size with the window manager's frame around it.
ScreenRect frameRect(const ui::Form& window);

// Moves a form with a frame inside the work area, its frame counted (a
// frameless one, such as a desktop cover, stands where it asks).
void keepInsideWorkArea(ui::Form& window, const Screens& screens);

// From now on, every time the form shows.
void keepInsideWorkAreaWhenShown(ui::Form& window, const Screens& screens);

// From now on, every time the form comes up from hidden: while it stands
// where nothing placed it (unplaced() says so) or still where this rule put
// it last, it opens beside the owner, never over the owner's page tabs;
// then, as every time it shows, it is kept inside the work area.
// The frames of the windows that stand beside the owner already (open)
// are kept clear as far as the work area lets them.
void placeBesideOwnerWhenShown(ui::Form& window, const ui::Form& owner, const ui::PageControl* tabs,
                               const Screens& screens, std::function<bool()> unplaced,
                               std::function<std::vector<ScreenRect>()> open = {});

} // namespace mirelo::app
