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

ScreenPoint placeBeside(const Screens& screens, const ScreenRect& owner, int keepClearBottom, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const ScreenPoint onOwner = placeInsideWorkArea(screens, owner.left, owner.top, owner.width, owner.height);
    ScreenRect area = screens.primary().available();
    for (const ScreenGeometry& m : screens.monitors()) {
        const ScreenRect a = m.available();
        if (a.width > 0 && a.height > 0 && onOwner.x >= a.left && onOwner.x < a.left + a.width && onOwner.y >= a.top &&
            onOwner.y < a.top + a.height) {
            area = a;
            break;
        }
    }
    const long long areaRight = static_cast<long long>(area.left) + area.width;
    const long long areaBottom = static_cast<long long>(area.top) + area.height;
    const long long ownerRight = static_cast<long long>(owner.left) + owner.width;
    const long long ownerBottom = static_cast<long long>(owner.top) + owner.height;
    if (ownerRight >= area.left && ownerRight + width <= areaRight && height <= area.height)
        return {static_cast<int>(ownerRight), clampInto(owner.top, height, area.top, area.height)};
    if (ownerBottom >= area.top && ownerBottom + height <= areaBottom && width <= area.width)
        return {clampInto(owner.left, width, area.left, area.width), static_cast<int>(ownerBottom)};
    const int left = clampInto(static_cast<int>(std::min<long long>(ownerRight, areaRight)), width, area.left, area.width);
    int top = clampInto(owner.top, height, area.top, area.height);
    const bool overOwner = left < ownerRight && left + static_cast<long long>(width) > owner.left;
    if (overOwner && top < keepClearBottom)
        // Below the tabs, with its title bar on the screen even where the
        // rest of it then reaches past the area's foot.
        top = static_cast<int>(std::min<long long>(keepClearBottom, std::max<long long>(area.top, areaBottom - 1)));
    return {left, top};
}

ScreenRect frameRect(const ui::Form& window)
{
    const ui::Form::FrameMargins m = window.frameMargins();
    return {window.Left(), window.Top(), std::max(0, window.Width()) + m.left + m.right,
            std::max(0, window.Height()) + m.top + m.bottom};
}

void keepInsideWorkArea(ui::Form& window, const Screens& screens)
{
    if (window.BorderNone())
        return;
    // The place is the frame's, the size the client area's: the frame's
    // borders and title bar count too, or a window asked to stand at the
    // area's right edge would leave its right border off the screen.
    const ScreenRect frame = frameRect(window);
    const ScreenPoint to = placeInsideWorkArea(screens, frame.left, frame.top, frame.width, frame.height);
    if (to.x != window.Left() || to.y != window.Top())
        window.setBounds(to.x, to.y, window.Width(), window.Height());
}

void keepInsideWorkAreaWhenShown(ui::Form& window, const Screens& screens)
{
    window.OnPlace = [&window, &screens]() { keepInsideWorkArea(window, screens); };
}

void placeBesideOwnerWhenShown(ui::Form& window, const ui::Form& owner, const ui::PageControl* tabs,
                               const Screens& screens, std::function<bool()> unplaced)
{
    window.OnPlace = [&window, &owner, tabs, &screens, unplaced = std::move(unplaced)]() {
        const bool comingUp = !window.widget()->isVisible();
        if (comingUp && !window.BorderNone() && unplaced && unplaced()) {
            const ScreenRect main = frameRect(owner);
            const int keepClear = owner.Top() + owner.frameMargins().top + (tabs ? tabs->tabStripBottomInForm() : 0);
            const ScreenRect frame = frameRect(window);
            const ScreenPoint to = placeBeside(screens, main, keepClear, frame.width, frame.height);
            window.setBounds(to.x, to.y, window.Width(), window.Height());
        }
        keepInsideWorkArea(window, screens);
    };
}

} // namespace mirelo::app
