#pragma once
// One frame of the caption screen's scroll, as a pure drawing over a canvas:
// the fill in the display colour and the rows at their scroll offsets. A
// main window's tick and repaints compose through it (or through the frame
// cache, which gives the same pixels), and so does the frame benchmark.

#include "platform/canvas/canvas.h"
#include "suite/caption/outline.h"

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

// How the rows look: the display font (its colour is the text colour) and
// the outline.
struct RowStyle {
    ui::FontSpec font;
    Outline outline;
    bool operator==(const RowStyle&) const = default;
};

// Draws rows[i] for i = 0..g.rows (missing entries are empty rows) at their
// origins, each with its outline copies first when the outline is on, in
// the style's font (turned in vertical writing) and colour. The canvas's own
// font is selected again afterwards. The brush is the canvas's: solid after
// a fill, so each text cell is painted in the background first (a row that
// overlaps the one above covers it); once the outline is on it turns clear
// at the first row and stays clear.
void drawRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
              const RowStyle& style);

// drawRows with every origin moved by (dx, dy): the frame cache draws a
// frame's rows once into a bitmap larger than the frame.
void drawRowsShifted(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                     const RowStyle& style, int dx, int dy);

// The rows without an outline.
void drawPlainRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                   const ui::FontSpec& font);

} // namespace mirelo::caption
