#pragma once
// Placing a control at its position, as a form resource does.

#include "platform/ui/controls.h"

#include <algorithm>
#include <utility>

namespace mirelo::ui {

template <typename T, typename... A>
T* place(Control* parent, const char* name, int left, int top, int width, int height, A&&... args)
{
    T* c = Control::create<T>(parent, name, std::forward<A>(args)...);
    c->setBounds(left, top, width, height);
    return c;
}

// A panel docked at the foot of an area of width x height keeps its height
// there; the panel above fills what is left, all of the area while the foot
// panel is hidden.
inline void fillAboveFoot(Control& fill, Control& foot, int width, int height)
{
    foot.setBounds(0, height - foot.Height(), width, foot.Height());
    fill.setBounds(0, 0, width, std::max(0, height - (foot.Visible() ? foot.Height() : 0)));
}

} // namespace mirelo::ui

namespace mirelo::ui {

// The largest window the program makes and the farthest from the primary
// monitor's corner it puts one: beyond any desktop of a few monitors, and
// small enough that a number typed or received cannot ask the window system
// for a window of gigabytes or a place it cannot hold.
inline constexpr int kMaxWindowExtent = 8192;
inline constexpr int kMaxWindowOffset = 32767;
inline bool windowExtentAllowed(int pixels) { return pixels >= 0 && pixels <= kMaxWindowExtent; }
inline bool windowOffsetAllowed(int pixels) { return pixels >= -kMaxWindowOffset && pixels <= kMaxWindowOffset; }

} // namespace mirelo::ui
