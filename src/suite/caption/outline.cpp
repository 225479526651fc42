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

void drawOutlinedWithText(ui::Canvas& c, int x, int y, const std::string& text, const Outline& outline,
                          ui::Color textColour, bool vertical, std::optional<ui::Color> over)
{
    if (text.empty()) {
        drawOutlinedLine(c, x, y, text, outline, textColour, vertical);
        return;
    }
    // The copies are drawn turned in vertical writing: one drawing serves
    // them and the text only when the text is turned alike.
    if (outline.on && vertical && c.Font.Escapement != -900) {
        drawOutlinedLine(c, x, y, text, outline, textColour, vertical);
        c.TextOut(x, y, text);
        if (over) {
            c.Font.Color = *over;
            c.TextOut(x, y, text);
            c.Font.Color = textColour;
        }
        return;
    }
    ui::TextStamp stamps[10];
    std::size_t n = 0;
    if (outline.on) {
        c.Brush.Style = ui::BrushStyle::Clear;
        for (const auto& s : kOutlineShifts)
            stamps[n++] = ui::TextStamp{s[0] * outline.width, s[1] * outline.width, outline.edge};
        c.Font.Color = textColour;
    }
    stamps[n++] = ui::TextStamp{0, 0, c.Font.Color};
    if (over)
        stamps[n++] = ui::TextStamp{0, 0, *over};
    c.TextOutStamps(x, y, text, stamps, n);
}

} // namespace mirelo::caption
