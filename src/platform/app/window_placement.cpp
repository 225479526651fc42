#include "platform/app/window_placement.h"

#include <algorithm>

namespace mirelo::app {

namespace {

long long overlapArea(const ScreenRect& a, int left, int top, int width, int height)
{
    const long long w = std::min<long long>(a.left + a.width, left + width) - std::max(a.left, left);
    const long long h = std::min<long long>(a.top + a.height, top + height) - std::max(a.top, top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The coordinate of an extent that starts at at, moved into [from, from +
// room), its start first.
int clampInto(int at, int extent, int from, int room)
{
    const long long farthest = static_cast<long long>(from) + room - extent;
    return static_cast<int>(std::max<long long>(from, std::min<long long>(at, farthest)));
}

} // namespace

ScreenPoint placeInsideWorkArea(const Screens& screens, int left, int top, int width, int height)
{
    ScreenRect area = screens.primary().available();
    long long best = 0;
    for (const ScreenGeometry& m : screens.monitors()) {
        const ScreenRect a = m.available();
        if (a.width <= 0 || a.height <= 0)
            continue;
        if (const long long shared = overlapArea(a, left, top, std::max(width, 1), std::max(height, 1)); shared > best) {
            best = shared;
            area = a;
        }
    }
    return {clampInto(left, std::max(width, 0), area.left, area.width),
            clampInto(top, std::max(height, 0), area.top, area.height)};
}

void keepInsideWorkArea(ui::Form& window, const Screens& screens)
{
    if (window.BorderNone())
        return;
    const ScreenPoint to = placeInsideWorkArea(screens, window.Left(), window.Top(), window.Width(), window.Height());
    if (to.x != window.Left() || to.y != window.Top())
        window.setBounds(to.x, to.y, window.Width(), window.Height());
}

void keepInsideWorkAreaWhenShown(ui::Form& window, const Screens& screens)
{
    window.OnPlace = [&window, &screens]() { keepInsideWorkArea(window, screens); };
}

} // namespace mirelo::app
