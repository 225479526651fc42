// The frame cache of the caption screen's scroll.
#include "suite/caption/frame_cache.h"
#include "suite/caption/stack_bands.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace mirelo::caption {

namespace {

// The rows a frame draws, one entry a row: missing entries are empty rows,
// and vertical writing draws no more than its row table.
std::vector<std::string> drawnRows(const RowGeometry& g, const std::vector<std::string>& rows)
{
    const int last = g.vertical ? std::min(g.rows, kVerticalRowTable - 1) : g.rows;
    std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
    for (std::size_t i = 0; i < out.size() && i < rows.size(); ++i)
        out[i] = rows[i];
    return out;
}

} // namespace

void ScrollFrameCache::compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                               const RowStyle& style, ui::Color background)
{
    ui::Canvas& c = target.Canvas();
    const int width = target.Width(), height = target.Height();
    const int offset = g.subStep * g.step;
    // The stack must hold every offset of a line: the engine goes up to
    // (spacing / step) * step, or one step when the step is the larger.
    const int extra = std::max(g.spacing, g.step);
    const int along = g.vertical ? width : height;
    const bool servable = !target.Empty() && c.Pen.Mode == ui::PenMode::Copy && g.rows >= 0 &&
                          g.spacing >= 0 && g.step >= 0 && offset >= 0 && offset <= extra && extra <= along;
    if (!servable) {
        fillFrame(target, background);
        drawRows(target, g, rows, style);
        return;
    }

    const Layout layout{g.rows, g.spacing, g.step, g.vertical, style, background, width, height};
    std::vector<std::string> drawn = drawnRows(g, rows);
    if (!valid_ || !(layout == layout_)) {
        layout_ = layout;
        rows_ = std::move(drawn);
        render();
    } else if (drawn != rows_) {
        if (update(drawn)) {
            ++updates_;
        } else {
            rows_ = std::move(drawn);
            render();
        }
    }

    // The canvas as the fill and the rows would have left it.
    c.Pen.Color = background;
    c.Brush.Color = background;
    c.Brush.Style = style.outline.on ? ui::BrushStyle::Clear : ui::BrushStyle::Solid;
    const ui::Rect window = g.vertical ? ui::Rect{extra - offset, 0, extra - offset + width, height}
                                       : ui::Rect{0, offset, width, offset + height};
    c.CopyRect(ui::Rect{0, 0, width, height}, stack_.Canvas(), window);
}

void ScrollFrameCache::render()
{
    const Layout& l = layout_;
    const int extra = std::max(l.spacing, l.step);
    if (l.vertical)
        stack_.setSize(l.width + extra, l.height);
    else
        stack_.setSize(l.width, l.height + extra);
    fillFrame(stack_, l.background);
    // In vertical writing the rows move right, so the stack's spare spacing
    // lies to the left of the frame at rest.
    drawRowsShifted(stack_, RowGeometry{l.rowCount, l.spacing, l.step, 0, l.vertical}, rows_, l.style,
                    l.vertical ? extra : 0, 0);
    reach_.clear();
    valid_ = true;
    ++renders_;
}

std::optional<ScrollFrameCache::Span> ScrollFrameCache::reachOf(const std::string& text)
{
    if (const auto it = reach_.find(text); it != reach_.end())
        return it->second;
    // The text drawn once on white in black, its cell painted too (a solid
    // brush paints it in the background colour), with a whole cell of room
    // on every side. Translated text rasterises the same, so what it touches
    // here it touches at any origin; ink on the border means the room was
    // not enough, and the answer is none.
    const bool vertical = layout_.vertical;
    ui::Bitmap probe;
    ui::Canvas& c = probe.Canvas();
    c.Font = vertical ? ui::CanvasFont(layout_.style.font, -900) : ui::CanvasFont(layout_.style.font);
    c.Font.Color = ui::clBlack;
    const int advance = c.TextWidth(text), cell = c.TextHeight(text);
    const int room = cell + 2;
    const int along = cell + 2 * room, across = advance + 2 * room;
    // The probe costs no more than a few stacks, whatever the font: a text
    // that would need more is drawn with the whole stack instead, which
    // costs no more than the stack itself. (The room around the text makes
    // the probe of an ordinary row on a small screen about a stack's size.)
    constexpr long long kProbeStacks = 4;
    if (static_cast<long long>(along) * across >
        kProbeStacks * std::max(1, stack_.Width()) * std::max(1, stack_.Height())) {
        reach_.emplace(text, std::nullopt);
        return std::nullopt;
    }
    c.Brush = ui::CanvasBrush{ui::clWhite, ui::BrushStyle::Solid};
    probe.setSize(vertical ? along : across, vertical ? across : along);
    c.Brush.Color = ui::clBlack;
    // A turned cell lies to the left of its origin.
    const int originAlong = vertical ? room + cell : room;
    c.TextOut(vertical ? originAlong : room, vertical ? room : originAlong, text);

    const QImage& img = probe.image();
    const QRgb white = qRgb(255, 255, 255);
    int first = along, last = -1;
    bool border = false;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (line[x] == white)
                continue;
            const int a = vertical ? x : y;
            first = std::min(first, a);
            last = std::max(last, a);
            border = border || x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
        }
    }
    std::optional<Span> reach;
    if (!border)
        reach = last < first ? Span{} : Span{first - originAlong, last + 1 - originAlong};
    reach_.emplace(text, reach);
    return reach;
}

bool ScrollFrameCache::update(const std::vector<std::string>& rows)
{
    const Layout& l = layout_;
    // A row the vertical table leaves out has no place to move into.
    if (static_cast<int>(rows.size()) != l.rowCount + 1)
        return false;
    const int last = l.rowCount;
    const int extra = std::max(l.spacing, l.step);
    const int length = l.vertical ? stack_.Width() : stack_.Height();
    const int edge = l.style.outline.on ? std::abs(l.style.outline.width) : 0;
    // How the stack's content moves when the rows move on by one line.
    const int shift = l.vertical ? l.spacing : -l.spacing;
    const auto origin = [&](int row) { return l.vertical ? (last - row) * l.spacing + extra : row * l.spacing; };

    // Every pixel along the direction of motion that a row can touch: its
    // text cell, its ink and the outline copies around them.
    bool known = true;
    const auto reach = [&](int row, const std::string& text) {
        if (text.empty())
            return Span{};
        const std::optional<Span> r = reachOf(text);
        if (!r) {
            known = false;
            return Span{};
        }
        if (r->to <= r->from)
            return Span{};
        return Span{origin(row) + r->from - edge, origin(row) + r->to + edge};
    };
    const auto merged = [length](std::vector<Span> spans) { return mergedBands(std::move(spans), length); };
    const auto total = [](const std::vector<Span>& spans) { return bandsLength(spans); };

    // The bands to draw again when the old rows stay (moved 0) or moved on
    // by one line (moved 1): where a row's text changed (its old text and
    // its new one), where row 0 left, and the strip the move uncovered.
    // Everywhere else the stack already holds what drawing afresh would
    // give: the same rows in the same order, or none.
    const auto bandsFor = [&](int moved) {
        std::vector<Span> bands;
        for (int i = 0; i <= last; ++i) {
            const int old = i + moved;
            const std::string& now = rows[static_cast<std::size_t>(i)];
            if (old <= last && rows_[static_cast<std::size_t>(old)] == now)
                continue;
            bands.push_back(reach(i, now));
            if (old <= last)
                bands.push_back(reach(i, rows_[static_cast<std::size_t>(old)]));
        }
        if (moved == 1) {
            // The old row 0, moved with the rest, stands where a row -1 would.
            Span gone = reach(0, rows_.front());
            gone.from += shift;
            gone.to += shift;
            bands.push_back(gone);
            bands.push_back(l.vertical ? Span{0, l.spacing} : Span{length - l.spacing, length});
        }
        return merged(std::move(bands));
    };
    std::vector<Span> stay = bandsFor(0);
    std::vector<Span> move = bandsFor(1);
    std::vector<Span> rowReach;
    for (int i = 0; i <= last; ++i)
        rowReach.push_back(reach(i, rows[static_cast<std::size_t>(i)]));
    const bool moved = total(move) < total(stay);
    const std::vector<Span>& bands = moved ? move : stay;
    // Past half the stack, drawing it whole costs no more.
    if (!known || total(bands) * 2 > length)
        return false;

    ui::Canvas& c = stack_.Canvas();
    if (moved) {
        const ui::Rect from = l.vertical ? ui::Rect{0, 0, length - shift, l.height}
                                         : ui::Rect{0, -shift, l.width, length};
        const ui::Rect to = l.vertical ? ui::Rect{shift, 0, length, l.height}
                                       : ui::Rect{0, 0, l.width, length + shift};
        c.CopyRect(to, c, from);
    }
    const RowGeometry atRest{l.rowCount, l.spacing, l.step, 0, l.vertical};
    for (const Span& b : bands) {
        // The band as the whole stack drawn afresh would hold it: a fill
        // and, in their order, the rows that can reach into it.
        const int size = b.to - b.from;
        ui::Bitmap band(l.vertical ? size : l.width, l.vertical ? l.height : size);
        std::vector<std::string> reaching(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rowReach[i].from < b.to && b.from < rowReach[i].to)
                reaching[i] = rows[i];
        fillFrame(band, l.background);
        drawRowsShifted(band, atRest, reaching, l.style, l.vertical ? extra - b.from : 0, l.vertical ? 0 : -b.from);
        const ui::Rect into = l.vertical ? ui::Rect{b.from, 0, b.to, l.height} : ui::Rect{0, b.from, l.width, b.to};
        c.CopyRect(into, band.Canvas(), ui::Rect{0, 0, band.Width(), band.Height()});
    }
    rows_ = rows;
    // Keep the measurements of the rows on the screen only.
    std::unordered_map<std::string, std::optional<Span>> kept;
    for (const std::string& r : rows_)
        if (const auto it = reach_.find(r); it != reach_.end())
            kept.emplace(r, it->second);
    reach_ = std::move(kept);
    return true;
}

void ScrollFrameCache::clear()
{
    stack_.setSize(0, 0);
    layout_ = Layout{};
    rows_.clear();
    reach_.clear();
    valid_ = false;
}

std::size_t ScrollFrameCache::heldBytes() const
{
    return static_cast<std::size_t>(stack_.image().sizeInBytes());
}

} // namespace mirelo::caption
