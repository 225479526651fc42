#pragma once
// One frame of the caption screen's scroll, as a pure drawing over a canvas:
// the fill in the display colour and the rows at their scroll offsets. A
// main window's tick and repaints compose through it, and so does the frame
// benchmark.

#include "platform/ui/canvas.h"

#include <string>
#include <vector>

namespace mirelo::caption {

// Where the rows stand in one frame. Row i (0..rows) has its text origin at
// x = 10, y = i * spacing - subStep * step; in vertical writing at
// x = (rows - i) * spacing + subStep * step, y = 10, with the font turned by
// -90 degrees, so the newest row enters at the left edge.
struct RowGeometry {
    int rows = 0;
    int spacing = 0;
    int step = 0;
    int subStep = 0;
    bool vertical = false;
};

inline constexpr int kRowLeft = 10;
// Vertical writing keeps a frame's row texts in a table of this many
// entries; rows beyond it are not drawn.
inline constexpr int kVerticalRowTable = 256;

// The text origin of row i.
inline void rowOrigin(const RowGeometry& g, int i, int& x, int& y)
{
    if (g.vertical) {
        x = (g.rows - i) * g.spacing + g.subStep * g.step;
        y = kRowLeft;
    } else {
        x = kRowLeft;
        y = i * g.spacing - g.subStep * g.step;
    }
}

// Pen and brush in the background colour and a rectangle over the whole
// bitmap, as a frame begins.
void fillFrame(ui::Bitmap& target, ui::Color background);

// Draws rows[i] for i = 0..g.rows (missing entries are empty rows) in the
// font and its colour; the canvas's own font is selected again afterwards.
void drawPlainRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                   const ui::FontSpec& font);

} // namespace mirelo::caption
