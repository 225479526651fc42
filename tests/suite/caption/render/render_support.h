#pragma once
// Pixel probes for the renderer tests.

#include "platform/canvas/canvas.h"

#include <algorithm>

namespace mirelo::caption::testing {

// Pixels other than the background within [x0, x1) x [y0, y1).
inline int inkIn(const ui::Bitmap& b, int x0, int y0, int x1, int y1, ui::Color background = ui::clWhite)
{
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(b.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.Width(), x1); ++x)
            ink += b.Canvas().Pixels(x, y) != background;
    return ink;
}

// Pixels of exactly one colour within the rectangle.
inline int pixelsOf(const ui::Bitmap& b, ui::Color colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(b.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.Width(), x1); ++x)
            n += b.Canvas().Pixels(x, y) == colour;
    return n;
}

// The bounding box of the ink within the rectangle; Right and Bottom
// exclusive, all zero when there is none.
inline ui::Rect inkBox(const ui::Bitmap& b, int x0, int y0, int x1, int y1, ui::Color background = ui::clWhite)
{
    ui::Rect box{x1, y1, x0, y0};
    bool any = false;
    for (int y = std::max(0, y0); y < std::min(b.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.Width(), x1); ++x)
            if (b.Canvas().Pixels(x, y) != background) {
                any = true;
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return any ? box : ui::Rect{};
}

inline ui::Rect inkBox(const ui::Bitmap& b) { return inkBox(b, 0, 0, b.Width(), b.Height()); }

} // namespace mirelo::caption::testing
