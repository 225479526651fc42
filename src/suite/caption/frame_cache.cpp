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
    ui::Bitmap own;
    ui::Bitmap& probe = probe_ ? *probe_ : own;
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
    // The probe's bitmap is kept from one row to the next (a new row comes
    // with every line), grown as needed; only its first w x h pixels count.
    const int w = vertical ? along : across, h = vertical ? across : along;
    if (probe.Width() < w || probe.Height() < h)
        probe.setSize(std::max(w, probe.Width()), std::max(h, probe.Height()));
    c.Brush = ui::CanvasBrush{ui::clWhite, ui::BrushStyle::Solid};
    c.FillRect(ui::Rect{0, 0, w, h});
    c.Brush.Color = ui::clBlack;
    // A turned cell lies to the left of its origin.
    const int originAlong = vertical ? room + cell : room;
    c.TextOut(vertical ? originAlong : room, vertical ? room : originAlong, text);

    // Each line's first and last ink from either end: the cell painted
    // black makes most lines end at once.
    const QImage& img = probe.image();
    const QRgb white = qRgb(255, 255, 255);
    int first = along, last = -1;
    bool border = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x0 = 0;
        while (x0 < w && line[x0] == white)
            ++x0;
        if (x0 == w)
            continue;
        int x1 = w - 1;
        while (line[x1] == white)
            --x1;
        first = std::min(first, vertical ? x0 : y);
        last = std::max(last, vertical ? x1 : y);
        border = border || y == 0 || y == h - 1 || x0 == 0 || x1 == w - 1;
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
