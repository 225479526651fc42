// The row renderer of the caption screen.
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

void drawRowsShifted(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                     const RowStyle& style, int dx, int dy)
{
    ui::Canvas& c = target.Canvas();
    const ui::CanvasFont own = c.Font;
    c.Font = g.vertical ? ui::CanvasFont(style.font, -900) : ui::CanvasFont(style.font);
    int last = g.rows;
    if (g.vertical)
        last = std::min(last, kVerticalRowTable - 1);
    // Rows past the entries given are empty: they draw nothing, however
    // many rows the screen is set to.
    const int given = std::min(last, static_cast<int>(rows.size()) - 1);
    for (int i = 0; i <= given; ++i) {
        const std::string& text = rows[static_cast<std::size_t>(i)];
        int x = 0, y = 0;
        rowOrigin(g, i, x, y);
        x += dx;
        y += dy;
        drawOutlinedWithText(c, x, y, text, style.outline, style.font.Color, g.vertical);
    }
    // Every row takes its outline, an empty one too: once the outline is on
    // the brush is clear from the first row on, whatever the rows hold.
    if (style.outline.on && last >= 0)
        c.Brush.Style = ui::BrushStyle::Clear;
    c.Font = own;
}

void drawRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
              const RowStyle& style)
{
    drawRowsShifted(target, g, rows, style, 0, 0);
}

void drawPlainRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                   const ui::FontSpec& font)
{
    drawRows(target, g, rows, RowStyle{font, Outline{}});
}

} // namespace mirelo::caption
