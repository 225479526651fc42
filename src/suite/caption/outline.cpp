// The outline renderers of the caption screen.
#include "suite/caption/outline.h"

namespace mirelo::caption {

namespace {

void drawCopies(ui::Canvas& c, int x, int y, const std::string& text, int w)
{
    for (const auto& s : kOutlineShifts)
        c.TextOut(x + s[0] * w, y + s[1] * w, text);
}

} // namespace

void drawOutlinedLine(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                      ui::Color textColour, bool vertical)
{
    if (!outline.on)
        return;
    c.Brush.Style = ui::BrushStyle::Clear;
    // An empty text has no copies to draw; the canvas ends as after them.
    if (text.empty()) {
        c.Font.Color = textColour;
        return;
    }
    c.Font.Color = outline.edge;
    if (vertical) {
        const ui::CanvasFont own = c.Font;
        c.Font = ui::CanvasFont(own, -900);
        drawCopies(c, x, y, text, outline.width);
        c.Font = own;
    } else {
        drawCopies(c, x, y, text, outline.width);
    }
    c.Font.Color = textColour;
}

void drawOutlinedText(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                      ui::Color textColour, bool verticalWriting)
{
    if (verticalWriting)
        return;
    drawOutlinedLine(c, x, y, text, outline, textColour, false);
}

} // namespace mirelo::caption
