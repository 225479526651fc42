// The plain-row renderer of the caption screen.
#include "suite/caption/scroll_frame.h"

#include <algorithm>

namespace mirelo::caption {

void fillFrame(ui::Bitmap& target, ui::Color background)
{
    ui::Canvas& c = target.Canvas();
    c.Pen.Color = background;
    c.Brush.Color = background;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Rectangle(0, 0, target.Width(), target.Height());
}

void drawPlainRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                   const ui::FontSpec& font)
{
    ui::Canvas& c = target.Canvas();
    const ui::CanvasFont own = c.Font;
    c.Font = g.vertical ? ui::CanvasFont(font, -900) : ui::CanvasFont(font);
    int last = g.rows;
    if (g.vertical)
        last = std::min(last, kVerticalRowTable - 1);
    last = std::min(last, static_cast<int>(rows.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (rows[static_cast<std::size_t>(i)].empty())
            continue;
        int x = 0, y = 0;
        rowOrigin(g, i, x, y);
        c.TextOut(x, y, rows[static_cast<std::size_t>(i)]);
    }
    c.Font = own;
}

} // namespace mirelo::caption
