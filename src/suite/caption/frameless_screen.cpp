/*
 * Works out the numbers behind the caption screen's scroll rows, the nudge, the sheet laid over
 * the image and the cursor cycle. The functions keep no state between calls. The sheet functions
 * move nothing themselves: they return the rectangle and, while pressing or dragging, the pointer
 * moves the caller is to make. A free sheet may be turned inside out while it is dragged, and
 * freeSheetAtRelease puts its corners in order.
 */
#include "suite/caption/frameless_screen.h"

#include <algorithm>

namespace mirelo::caption {

// A negative size is a height in pixels at 96 to the inch: -16 gives 16 * 72 / 96 = 12 points.
// Size 0 and -1 both come to 0 and are raised to 1.
int fontPointsOf(int size) { return std::max(1, size > 0 ? size : -size * 72 / 96); }

std::optional<ScrollMetrics> framelessMetrics(int windowWidth, int windowHeight, int fontPoints, int scrollStep,
                                              bool vertical, bool frameless)
{
    const int twice = 2 * std::max(1, fontPoints);
    const int step = std::max(1, scrollStep);
    ScrollMetrics m;
    if (vertical) {
        m.rows = windowWidth / twice;
        // A window narrower than two font sizes holds no row at all.
        if (m.rows <= 0)
            return std::nullopt;
        m.spacing = windowWidth / m.rows;
    } else {
        // Dividing by one row more than fits keeps the divisor above 0 even when the window is too
        // low for a single row.
        m.rows = std::max(0, windowHeight / twice);
        m.spacing = windowHeight / (m.rows + 1);
    }
    // The spacing becomes a whole number of steps, so that a line's scroll ends exactly on the
    // next line. Height 768, 24 points and step 4 give 16 rows, spacing 768 / 17 = 45, then 11
    // steps and spacing 44. A spacing smaller than the step grows to one step.
    m.stepsPerLine = std::max(1, m.spacing / step);
    m.spacing = m.stepsPerLine * step;
    // Added after the spacing is fixed, so the extra row does not narrow the others.
    if (!vertical && frameless)
        ++m.rows;
    return m;
}

Nudge nudgeFor(int x, int y)
{
    auto along = [](int v) { return v < kNudgeNear ? -kNudgeStep : v > kNudgeFar ? kNudgeStep : 0; };
    return Nudge{along(x), along(y)};
}

namespace {

// A sheet past the right or bottom edge is pulled back inside, and the
// pointer with it.
void keepInsideFarEdges(SheetPlacement& p, int x, int y, int sheetWidth, int sheetHeight, int imageWidth,
                        int imageHeight)
{
    // The pointer holds the sheet's top left corner, so it follows the corner back: at x 600 a
    // sheet 300 wide on an image 800 wide moves to 500. A sheet that just touches the edge stays.
    if (p.rect.Right > imageWidth) {
        p.rect.Left = imageWidth - sheetWidth;
        p.rect.Right = imageWidth;
        p.pointerMoves.push_back({p.rect.Left, y});
    }
    if (p.rect.Bottom > imageHeight) {
        p.rect.Top = imageHeight - sheetHeight;
        p.rect.Bottom = imageHeight;
        p.pointerMoves.push_back({x, p.rect.Top});
    }
}

} // namespace

SheetPlacement fixedSheetAtPress(int x, int y, int sheetWidth, int sheetHeight, int imageWidth, int imageHeight)
{
    SheetPlacement p{ui::Rect{x, y, x + sheetWidth, y + sheetHeight}, {}};
    keepInsideFarEdges(p, x, y, sheetWidth, sheetHeight, imageWidth, imageHeight);
    return p;
}

SheetPlacement fixedSheetOnDrag(int x, int y, int sheetWidth, int sheetHeight, int imageWidth, int imageHeight)
{
    SheetPlacement p{ui::Rect{x, y, x + sheetWidth, y + sheetHeight}, {}};
    if (p.rect.Left < 0) {
        p.rect.Left = 0;
        p.pointerMoves.push_back({0, y});
    }
    if (p.rect.Top < 0) {
        p.rect.Top = 0;
        p.pointerMoves.push_back({x, 0});
    }
    keepInsideFarEdges(p, x, y, sheetWidth, sheetHeight, imageWidth, imageHeight);
    return p;
}

SheetPlacement freeSheetOnDrag(const ui::Rect& from, int x, int y, int imageWidth, int imageHeight)
{
    // std::clamp needs its upper bound not below the lower one, hence the max for a negative image
    // size.
    const int cx = std::clamp(x, 0, std::max(0, imageWidth));
    const int cy = std::clamp(y, 0, std::max(0, imageHeight));
    SheetPlacement p{ui::Rect{from.Left, from.Top, cx, cy}, {}};
    if (cx != x || cy != y)
        p.pointerMoves.push_back({cx, cy});
    return p;
}

// Only the Left and Top of from count, as the corner where the drag began. With Left 100 and a
// release at x 40 the sheet spans 40 to 100. The release point is not clamped to the image here.
ui::Rect freeSheetAtRelease(const ui::Rect& from, int x, int y)
{
    ui::Rect r = from;
    if (r.Left < x) {
        r.Right = x;
    } else {
        r.Right = r.Left;
        r.Left = x;
    }
    if (r.Top < y) {
        r.Bottom = y;
    } else {
        r.Bottom = r.Top;
        r.Top = y;
    }
    return r;
}

void copyScreenImage(ui::Bitmap& to, int toWidth, int toHeight, const ui::Bitmap& from, int fromWidth,
                     int fromHeight)
{
    to.Canvas().CopyRect(ui::Rect{0, 0, toWidth, toHeight}, from.Canvas(), ui::Rect{0, 0, fromWidth, fromHeight});
}

// Default, HandPoint, None and back to Default: three calls close the circle.
ui::Cursor nextCursorOfCycle(ui::Cursor c)
{
    switch (c) {
    case ui::Cursor::Default: return ui::Cursor::HandPoint;
    case ui::Cursor::HandPoint: return ui::Cursor::None;
    case ui::Cursor::None: return ui::Cursor::Default;
    case ui::Cursor::HourGlass: break; // not one of the cycle's: it starts again
    }
    return ui::Cursor::Default;
}

} // namespace mirelo::caption
