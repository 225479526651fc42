/*
 * Works out where windows go so that they stay within reach on the monitors' work areas.
 * placeInsideWorkArea picks the monitor and moves a frame into it; placeBeside puts a frame next
 * to its owner, and its longer overload also weighs the windows already open. The WhenShown
 * functions hang these rules on a form's OnPlace, so nothing moves when they are installed. A
 * form's position is its frame's corner while its size is the client area's, and frameRect()
 * bridges the two.
 */
#include "platform/app/window_placement.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace mirelo::app {

namespace {

// Pixels shared by the area and a window; 0 when they are apart or only touch. Both sides are
// tested because two negative ones would multiply to a positive area. An area from 0 to 1920 and a
// window at 1900, 200 wide, share a width of 20.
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
    // With from 0 and room 1920, an extent of 400 may start at 1520 at most. An extent of 2000
    // gives -80, and the outer max then puts it at 0, so its start shows and its end is cut off.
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
        // A window without size counts as one pixel, so it still belongs to the monitor it stands
        // on. Equal shares keep the monitor listed first.
        if (const long long shared = overlapArea(a, left, top, std::max(width, 1), std::max(height, 1)); shared > best) {
            best = shared;
            area = a;
        }
    }
    return {clampInto(left, std::max(width, 0), area.left, area.width),
            clampInto(top, std::max(height, 0), area.top, area.height)};
}

namespace {

// The work area of the monitor the owner stands on, once moved inside it.
ScreenRect ownersArea(const Screens& screens, const ScreenRect& owner)
{
    const ScreenPoint onOwner = placeInsideWorkArea(screens, owner.left, owner.top, owner.width, owner.height);
    for (const ScreenGeometry& m : screens.monitors()) {
        const ScreenRect a = m.available();
        if (a.width > 0 && a.height > 0 && onOwner.x >= a.left && onOwner.x < a.left + a.width && onOwner.y >= a.top &&
            onOwner.y < a.top + a.height)
            return a;
    }
    return screens.primary().available();
}

} // namespace

ScreenPoint placeBeside(const Screens& screens, const ScreenRect& owner, int keepClearBottom, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const ScreenRect area = ownersArea(screens, owner);
    const long long areaRight = static_cast<long long>(area.left) + area.width;
    const long long areaBottom = static_cast<long long>(area.top) + area.height;
    const long long ownerRight = static_cast<long long>(owner.left) + owner.width;
    const long long ownerBottom = static_cast<long long>(owner.top) + owner.height;
    // Owner from 100 to 900 and a width of 400 on an area from 0 to 1920: 1300 fits, so the window
    // starts at 900. The first test turns away an owner whose right edge lies left of the area.
    if (ownerRight >= area.left && ownerRight + width <= areaRight && height <= area.height)
        return {static_cast<int>(ownerRight), clampInto(owner.top, height, area.top, area.height)};
    if (ownerBottom >= area.top && ownerBottom + height <= areaBottom && width <= area.width)
        return {clampInto(owner.left, width, area.left, area.width), static_cast<int>(ownerBottom)};
    // Neither side has room. An owner from 1000 to 1800 and a width of 400 on an area ending at
    // 1920 give 1520, which lies over the owner, so the tabs need the check below.
    const int left = clampInto(static_cast<int>(std::min<long long>(ownerRight, areaRight)), width, area.left, area.width);
    int top = clampInto(owner.top, height, area.top, area.height);
    const bool overOwner = left < ownerRight && left + static_cast<long long>(width) > owner.left;
    if (overOwner && top < keepClearBottom)
        // Below the tabs, with its title bar on the screen even where the
        // rest of it then reaches past the area's foot.
        top = static_cast<int>(std::min<long long>(keepClearBottom, std::max<long long>(area.top, areaBottom - 1)));
    return {left, top};
}

ScreenPoint placeBeside(const Screens& screens, const ScreenRect& owner, int keepClearBottom, int width, int height,
                        const std::vector<ScreenRect>& open)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const ScreenPoint first = placeBeside(screens, owner, keepClearBottom, width, height);
    const auto covered = [&](ScreenPoint at) {
        long long sum = 0;
        for (const ScreenRect& r : open)
            sum += overlapArea(r, at.x, at.y, std::max(width, 1), std::max(height, 1));
        return sum;
    };
    if (covered(first) == 0)
        return first;
    const ScreenRect area = ownersArea(screens, owner);
    // A place moved into the area, and below the owner's tabs where it
    // would lie over them.
    const auto fitted = [&](long long left, long long top) {
        // Clamped to int before the cast, since a sum such as right edge plus step can pass its
        // range.
        ScreenPoint at{clampInto(static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)), width, area.left,
                                 area.width),
                       clampInto(static_cast<int>(std::clamp<long long>(top, INT_MIN, INT_MAX)), height, area.top,
                                 area.height)};
        const bool acrossOwner = at.x < static_cast<long long>(owner.left) + owner.width &&
                                 static_cast<long long>(at.x) + width > owner.left;
        // Unlike the shorter overload, this also looks at the height: a window ending above the
        // owner's top cannot cover its tabs and stays.
        if (acrossOwner && at.y < keepClearBottom && static_cast<long long>(at.y) + height > owner.top)
            at.y = static_cast<int>(std::min<long long>(
                keepClearBottom, std::max<long long>(area.top, static_cast<long long>(area.top) + area.height - 1)));
        return at;
    };
    // The search below replaces its choice only for a strictly better score, so ties go to the
    // ordinary place, then to the places around the owner.
    std::vector<ScreenPoint> candidates{first};
    std::vector<ScreenRect> beside{owner};
    beside.insert(beside.end(), open.begin(), open.end());
    for (const ScreenRect& r : beside) {
        const long long right = static_cast<long long>(r.left) + r.width;
        const long long bottom = static_cast<long long>(r.top) + r.height;
        candidates.push_back(fitted(right, r.top));
        candidates.push_back(fitted(r.left, bottom));
        candidates.push_back(fitted(static_cast<long long>(r.left) - width, r.top));
        candidates.push_back(fitted(right, bottom));
    }
    ScreenPoint best = first;
    long long bestCovered = covered(first);
    long long bestOnOwner = overlapArea(owner, first.x, first.y, width, height);
    for (const ScreenPoint& c : candidates) {
        const long long others = covered(c);
        const long long onIt = overlapArea(owner, c.x, c.y, width, height);
        if (others < bestCovered || (others == bestCovered && onIt < bestOnOwner)) {
            best = c;
            bestCovered = others;
            bestOnOwner = onIt;
        }
    }
    // Where it would stand exactly where another one does, a step down and
    // to the right, as far as the area lets it.
    constexpr int kStep = 24;
    // One round more than there are open windows is enough while each step reaches a new place, as
    // a window can block only one. From 900, 100 the next try is 924, 124.
    for (std::size_t i = 0; i <= open.size(); ++i) {
        const bool taken = std::any_of(open.begin(), open.end(),
                                       [&](const ScreenRect& r) { return r.left == best.x && r.top == best.y; });
        if (!taken)
            break;
        const ScreenPoint next = fitted(static_cast<long long>(best.x) + kStep, static_cast<long long>(best.y) + kStep);
        if (next == best)
            break;
        best = next;
    }
    return best;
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
    // Replaces an OnPlace set before. The form and screens are held by reference and must live as
    // long as the callback can run.
    window.OnPlace = [&window, &screens]() { keepInsideWorkArea(window, screens); };
}

void placeBesideOwnerWhenShown(ui::Form& window, const ui::Form& owner, const ui::PageControl* tabs,
                               const Screens& screens, std::function<bool()> unplaced,
                               std::function<std::vector<ScreenRect>()> open)
{
    // Where this rule put it last: a window that still stands there when
    // it comes up again was not moved since, and is placed anew, beside
    // the windows open now.
    auto ruled = std::make_shared<std::optional<ScreenPoint>>();
    // The owner, tabs and screens must outlive this callback too. ruled sits behind a shared
    // pointer so that its value lasts from one call to the next, even if the callback is copied.
    window.OnPlace = [&window, &owner, tabs, &screens, unplaced = std::move(unplaced), open = std::move(open),
                      ruled]() {
        const bool comingUp = !window.widget()->isVisible();
        // Placed at 900, 100 and dragged to 300, 200, the window no longer matches, and is placed
        // anew only if unplaced() says so.
        const bool whereRuled = *ruled && window.Left() == (*ruled)->x && window.Top() == (*ruled)->y;
        if (comingUp && !window.BorderNone() && (whereRuled || (unplaced && unplaced()))) {
            const ScreenRect main = frameRect(owner);
            // The foot of the tabs in screen coordinates: owner top 50, top margin 24 and strip
            // bottom 30 give 104. Without tabs only the title bar is kept clear, down to 74.
            const int keepClear = owner.Top() + owner.frameMargins().top + (tabs ? tabs->tabStripBottomInForm() : 0);
            const ScreenRect frame = frameRect(window);
            const ScreenPoint to = placeBeside(screens, main, keepClear, frame.width, frame.height,
                                               open ? open() : std::vector<ScreenRect>{});
            window.setBounds(to.x, to.y, window.Width(), window.Height());
            *ruled = to;
        }
        keepInsideWorkArea(window, screens);
    };
}

} // namespace mirelo::app
