// The frame cache of the caption screen's plain and outlined rows.
#include "suite/caption/frame_cache.h"
#include "suite/caption/row_stack_cache_body.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace mirelo::caption {

std::vector<std::string> StyledRowPainter::rows(const RowGeometry& g) const
{
    const int last = g.vertical ? std::min(g.rows, kVerticalRowTable - 1) : g.rows;
    std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
    for (std::size_t i = 0; i < out.size() && i < rows_.size(); ++i)
        out[i] = rows_[i];
    return out;
}

std::optional<StackSpan> StyledRowPainter::reach(const Row& text, bool vertical, long long stackPixels) const
{
    if (text.empty())
        return StackSpan{};
    // The text drawn once on white in black, its cell painted too (a solid
    // brush paints it in the background colour), with a whole cell of room
    // on every side. Translated text rasterises the same, so what it touches
    // here it touches at any origin; ink on the border means the room was
    // not enough, and the answer is none.
    ui::Bitmap probe;
    ui::Canvas& c = probe.Canvas();
    c.Font = vertical ? ui::CanvasFont(style_.font, -900) : ui::CanvasFont(style_.font);
    c.Font.Color = ui::clBlack;
    const int advance = c.TextWidth(text), cell = c.TextHeight(text);
    const int room = cell + 2;
    const int along = cell + 2 * room, across = advance + 2 * room;
    // The probe costs no more than a few stacks, whatever the font: a text
    // that would need more is drawn with the whole stack instead, which
    // costs no more than the stack itself. (The room around the text makes
    // the probe of an ordinary row on a small screen about a stack's size.)
    constexpr long long kProbeStacks = 4;
    if (static_cast<long long>(along) * across > kProbeStacks * stackPixels)
        return std::nullopt;
    c.Brush = ui::CanvasBrush{ui::clWhite, ui::BrushStyle::Solid};
    probe.setSize(vertical ? along : across, vertical ? across : along);
    c.Brush.Color = ui::clBlack;
    // A turned cell lies to the left of its origin.
    const int originAlong = vertical ? room + cell : room;
    c.TextOut(vertical ? originAlong : room, vertical ? room : originAlong, text);

    const QImage& img = probe.image();
    const QRgb white = qRgb(255, 255, 255);
    const int w = img.width(), h = img.height();
    int first = along, last = -1;
    bool border = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x] == white)
                continue;
            const int a = vertical ? x : y;
            first = std::min(first, a);
            last = std::max(last, a);
            border = border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
        }
    }
    if (border)
        return std::nullopt;
    if (last < first)
        return StackSpan{};
    // The outline copies lie up to its width aside.
    const int edge = style_.outline.on ? std::abs(style_.outline.width) : 0;
    return StackSpan{first - originAlong - edge, last + 1 - originAlong + edge};
}

void StyledRowPainter::draw(ui::Bitmap& into, const RowGeometry& atRest, const std::vector<Row>& rows,
                            const std::vector<char>* only, int dx, int dy) const
{
    if (!only) {
        drawRowsShifted(into, atRest, rows, style_, dx, dy);
        return;
    }
    std::vector<std::string> some(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i < only->size() && (*only)[i])
            some[i] = rows[i];
    drawRowsShifted(into, atRest, some, style_, dx, dy);
}

void StyledRowPainter::drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const
{
    fillFrame(target, background);
    drawRows(target, g, rows_, style_);
}

template class RowStackCache<StyledRowPainter>;

} // namespace mirelo::caption
