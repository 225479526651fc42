#include "suite/caption/builtin_arrow.h"

#include "suite/caption/scroll_frame.h"

namespace mirelo::caption {

namespace {
constexpr ui::Color kArrowColour = 0x0000FF; // red
} // namespace

// A head of lines growing from its tip, and a shaft behind it.
void drawBuiltInArrow(ui::Bitmap& b)
{
    b.setSize(kArrowWidth, kArrowHeight);
    fillFrame(b, ui::clWhite);
    ui::Canvas& c = b.Canvas();
    c.Brush.Color = kArrowColour;
    c.Brush.Style = ui::BrushStyle::Solid;
    const int midY = kArrowHeight / 2, tipX = 8, headLength = 24;
    for (int i = 0; i < headLength; ++i)
        c.FillRect(ui::Rect{tipX + i, midY - i, tipX + i + 1, midY + i + 1});
    c.FillRect(ui::Rect{tipX + headLength, midY - 7, kArrowWidth - 8, midY + 8});
    c.Brush.Color = ui::clWhite;
}

} // namespace mirelo::caption
