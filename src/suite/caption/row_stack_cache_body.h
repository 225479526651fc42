#pragma once
// The body of the row stack cache, for the files that instantiate it with
// their row painter (frame_cache.cpp, tagged_frame_cache.cpp).

#include "suite/caption/row_stack_cache.h"
#include "suite/caption/stack_bands.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <memory>
#include <utility>

namespace mirelo::caption {

template <typename Painter>
RowStackCache<Painter>::~RowStackCache()
{
    // The image showing the stack takes its frame in while the stack is
    // still there.
    releaseShown();
}

template <typename Painter>
void RowStackCache<Painter>::releaseShown()
{
    if (shown_)
        shown_->release();
}

template <typename Painter>
void RowStackCache<Painter>::compose(ui::Bitmap& target, const RowGeometry& g, const Painter& painter,
                                     ui::Color background)
{
    releaseShown();
    int from = 0, along = 0;
    if (prepare(target, g, painter, background, from, along))
        copyOut(target.Canvas(), from, from + along, 0);
}

template <typename Painter>
ui::ImageSource* RowStackCache<Painter>::show(ui::Bitmap& target, const RowGeometry& g, const Painter& painter,
                                              ui::Color background)
{
    // Another image showing the stack keeps its frame; this one's is
    // replaced whole.
    if (shown_ && shown_->target != &target)
        shown_->release();
    int from = 0, along = 0;
    if (!prepare(target, g, painter, background, from, along))
        return nullptr;
    if (!shown_)
        shown_ = std::make_unique<Shown>(*this);
    shown_->from = from;
    shown_->to = from + along;
    shown_->target = &target;
    return shown_.get();
}

template <typename Painter>
bool RowStackCache<Painter>::prepare(ui::Bitmap& target, const RowGeometry& g, const Painter& painter,
                                     ui::Color background, int& from, int& along)
{
    ui::Canvas& c = target.Canvas();
    const int width = target.Width(), height = target.Height();
    const bool vertical = painter.vertical(g);
    const int offset = g.subStep * g.step;
    // The stack must hold every offset of a line: the engine goes up to
    // (spacing / step) * step, or one step when the step is the larger.
    const int spare = std::max(g.spacing, g.step);
    along = vertical ? width : height;
    const bool servable = !target.Empty() && c.Pen.Mode == ui::PenMode::Copy && g.rows >= 0 &&
                          g.spacing >= 0 && g.step >= 0 && offset >= 0 && offset <= spare && spare <= along;
    if (!servable) {
        // A frame drawn afresh over what is shown: the stack is let go.
        releaseShown();
        painter.drawFresh(target, g, background);
        return false;
    }

    const Layout layout{g.rows, g.spacing, g.step, vertical, painter.key(), background, width, height};
    std::vector<Row> drawn = painter.rows(g);
    if (!valid_ || !(layout == layout_)) {
        layout_ = layout;
        rows_ = std::move(drawn);
        render(painter);
    } else if (drawn != rows_) {
        if (update(drawn, painter)) {
            ++updates_;
        } else {
            rows_ = std::move(drawn);
            render(painter);
        }
    }

    // The canvas as the fill and the rows would have left it.
    c.Pen.Color = background;
    c.Brush.Color = background;
    c.Brush.Style = painter.brushAfter();
    // In vertical writing the rows move right, so the stack's spare spacing
    // lies to the left of the frame at rest.
    from = vertical ? spare - offset : offset;
    return true;
}

template <typename Painter>
void RowStackCache<Painter>::Shown::paint(QPainter& p, const QRect& dirty) const
{
    cache_.paintOut(p, dirty, from, to);
}

template <typename Painter>
void RowStackCache<Painter>::Shown::materialise(ui::Bitmap& into) const
{
    // Only the frame's own size: a bitmap sized anew took the frame in
    // before it changed.
    const Layout& l = cache_.layout_;
    if (into.Width() == l.width && into.Height() == l.height)
        cache_.copyOut(into.Canvas(), from, to, 0);
}

template <typename Painter>
int RowStackCache<Painter>::extra() const
{
    return std::max(layout_.spacing, layout_.step);
}

template <typename Painter>
int RowStackCache<Painter>::length() const
{
    return (layout_.vertical ? layout_.width : layout_.height) + extra();
}

template <typename Painter>
int RowStackCache<Painter>::origin(int row) const
{
    const Layout& l = layout_;
    return l.vertical ? (l.rowCount - row) * l.spacing + extra() : row * l.spacing;
}

template <typename Painter>
void RowStackCache<Painter>::render(const Painter& painter)
{
    const Layout& l = layout_;
    if (l.vertical)
        stack_.setSize(l.width + extra(), l.height);
    else
        stack_.setSize(l.width, l.height + extra());
    start_ = 0;
    fillFrame(stack_, l.background);
    painter.draw(stack_, RowGeometry{l.rowCount, l.spacing, l.step, 0, l.vertical}, rows_, nullptr,
                 l.vertical ? extra() : 0, 0);
    reach_.assign(rows_.size(), Reach{});
    valid_ = true;
    ++renders_;
}

template <typename Painter>
const typename RowStackCache<Painter>::Reach& RowStackCache<Painter>::measured(Reach& r, const Row& row,
                                                                               const Painter& painter) const
{
    if (!r.measured) {
        const long long stackPixels =
            static_cast<long long>(std::max(1, stack_.Width())) * static_cast<long long>(std::max(1, stack_.Height()));
        const std::optional<StackSpan> span = painter.reach(row, layout_.vertical, stackPixels);
        r.measured = true;
        r.known = span.has_value();
        r.span = span.value_or(StackSpan{});
    }
    return r;
}

template <typename Painter>
bool RowStackCache<Painter>::update(const std::vector<Row>& rows, const Painter& painter)
{
    const Layout& l = layout_;
    const int last = l.rowCount;
    // A row the vertical table leaves out has no place to move into.
    if (static_cast<int>(rows.size()) != last + 1 || rows_.size() != rows.size())
        return false;
    const auto at = [](const std::vector<Row>& v, int i) -> const Row& { return v[static_cast<std::size_t>(i)]; };
    const int len = length();

    // Each new row's reach: that of the row it was (in place, or moved on
    // by one line), else measured when first needed. Every row is measured
    // below, so the old one is measured now, once for both.
    std::vector<Reach> reach(rows.size());
    for (int i = 0; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (at(rows, i) == at(rows_, i))
            reach[k] = measured(reach_[k], at(rows_, i), painter);
        else if (i < last && at(rows, i) == at(rows_, i + 1))
            reach[k] = measured(reach_[k + 1], at(rows_, i + 1), painter);
    }
    // Every pixel along the direction of motion that a row can touch.
    bool known = true;
    const auto span = [&](int row, Reach& r, const Row& text) {
        const Reach& m = measured(r, text, painter);
        if (!m.known) {
            known = false;
            return StackSpan{};
        }
        if (m.span.to <= m.span.from)
            return StackSpan{};
        return StackSpan{origin(row) + m.span.from, origin(row) + m.span.to};
    };

    // The bands to draw again when the old rows stay (moved 0) or moved on
    // by one line (moved 1): where a row changed (its old and its new
    // reach), where the old row 0 went, and the strip the move uncovered.
    // Everywhere else the stack already holds what drawing afresh would
    // give: the same rows in the same order, or none.
    const auto bandsFor = [&](int moved) {
        std::vector<StackSpan> bands;
        for (int i = 0; i <= last; ++i) {
            const int old = i + moved;
            if (old <= last && at(rows_, old) == at(rows, i))
                continue;
            bands.push_back(span(i, reach[static_cast<std::size_t>(i)], at(rows, i)));
            if (old <= last)
                bands.push_back(span(i, reach_[static_cast<std::size_t>(old)], at(rows_, old)));
        }
        if (moved == 1) {
            // The old row 0, moved with the rest, stands where a row -1 would.
            bands.push_back(span(-1, reach_.front(), rows_.front()));
            bands.push_back(l.vertical ? StackSpan{0, l.spacing} : StackSpan{len - l.spacing, len});
        }
        return mergedBands(std::move(bands), len);
    };
    const std::vector<StackSpan> stay = bandsFor(0);
    const std::vector<StackSpan> move = bandsFor(1);
    std::vector<StackSpan> rowReach(rows.size());
    for (int i = 0; i <= last; ++i)
        rowReach[static_cast<std::size_t>(i)] = span(i, reach[static_cast<std::size_t>(i)], at(rows, i));
    const bool moved = bandsLength(move) < bandsLength(stay);
    const std::vector<StackSpan>& bands = moved ? move : stay;
    // Past half the stack, drawing it whole costs no more.
    if (!known || bandsLength(bands) * 2 > len)
        return false;

    // Moving the rows on turns the ring: the stack's line s now holds what
    // its line s + spacing held. In vertical writing the stack's content is
    // moved right by one spacing instead (see the header).
    if (moved && !l.vertical) {
        start_ = (start_ + l.spacing) % len;
    } else if (moved) {
        ui::Canvas& c = stack_.Canvas();
        c.CopyRect(ui::Rect{l.spacing, 0, len, l.height}, c, ui::Rect{0, 0, len - l.spacing, l.height});
    }
    const RowGeometry atRest{l.rowCount, l.spacing, l.step, 0, l.vertical};
    for (const StackSpan& b : bands) {
        // The band as the whole stack drawn afresh would hold it: a fill
        // and, in their order, the rows that can reach into it.
        ui::Bitmap& band = bandBitmap(b.to - b.from);
        std::vector<char> reaching(rows.size(), 0);
        for (std::size_t i = 0; i < rows.size(); ++i)
            reaching[i] = rowReach[i].from < b.to && b.from < rowReach[i].to;
        painter.draw(band, atRest, rows, &reaching, l.vertical ? extra() - b.from : 0, l.vertical ? 0 : -b.from);
        copyIn(band, b.from, b.to);
    }
    rows_ = rows;
    reach_ = std::move(reach);
    return true;
}

template <typename Painter>
ui::Bitmap& RowStackCache<Painter>::bandBitmap(int size)
{
    const Layout& l = layout_;
    // Lines past `size` are never copied in: what the rows draw there does
    // not matter, so a larger band from an earlier line start serves.
    const int breadth = l.vertical ? l.height : l.width;
    const int along = l.vertical ? band_.Width() : band_.Height();
    const int across = l.vertical ? band_.Height() : band_.Width();
    if (across != breadth || along < size) {
        const int grown = std::max(size, along);
        if (l.vertical)
            band_.setSize(grown, breadth);
        else
            band_.setSize(breadth, grown);
    }
    // The fill of fillFrame over the band's lines: the canvas as a frame
    // begins.
    ui::Canvas& c = band_.Canvas();
    c.Pen.Color = l.background;
    c.Brush.Color = l.background;
    c.Brush.Style = ui::BrushStyle::Solid;
    if (l.vertical)
        c.Rectangle(0, 0, size, l.height);
    else
        c.Rectangle(0, 0, l.width, size);
    return band_;
}

template <typename Painter>
void RowStackCache<Painter>::copyOut(ui::Canvas& target, int from, int to, int at) const
{
    const Layout& l = layout_;
    const int len = length();
    const int p = (from + start_) % len;
    const int n = to - from;
    const int first = std::min(n, len - p);
    const auto piece = [&](int source, int into, int size) {
        if (l.vertical)
            target.CopyRect(ui::Rect{into, 0, into + size, l.height}, stack_.Canvas(),
                            ui::Rect{source, 0, source + size, l.height});
        else
            target.CopyRect(ui::Rect{0, into, l.width, into + size}, stack_.Canvas(),
                            ui::Rect{0, source, l.width, source + size});
    };
    piece(p, at, first);
    if (n > first)
        piece(0, at + first, n - first);
}

template <typename Painter>
void RowStackCache<Painter>::paintOut(QPainter& p, const QRect& dirty, int from, int to) const
{
    const Layout& l = layout_;
    const int len = length();
    const int s = (from + start_) % len;
    const int n = to - from;
    const int first = std::min(n, len - s);
    const QImage& stack = stack_.image();
    const auto piece = [&](int source, int into, int size) {
        const QRect place = l.vertical ? QRect(into, 0, size, l.height) : QRect(0, into, l.width, size);
        const QRect drawn = place & dirty;
        if (drawn.isEmpty())
            return;
        const QPoint shift = l.vertical ? QPoint(source - into, 0) : QPoint(0, source - into);
        p.drawImage(drawn.topLeft(), stack, drawn.translated(shift));
    };
    piece(s, 0, first);
    if (n > first)
        piece(0, first, n - first);
}

template <typename Painter>
void RowStackCache<Painter>::copyIn(const ui::Bitmap& band, int from, int to)
{
    const Layout& l = layout_;
    const int len = length();
    const int p = (from + start_) % len;
    const int n = to - from;
    const int first = std::min(n, len - p);
    ui::Canvas& c = stack_.Canvas();
    const auto piece = [&](int source, int into, int size) {
        if (l.vertical)
            c.CopyRect(ui::Rect{into, 0, into + size, l.height}, band.Canvas(),
                       ui::Rect{source, 0, source + size, l.height});
        else
            c.CopyRect(ui::Rect{0, into, l.width, into + size}, band.Canvas(),
                       ui::Rect{0, source, l.width, source + size});
    };
    piece(0, p, first);
    if (n > first)
        piece(first, 0, n - first);
}

template <typename Painter>
void RowStackCache<Painter>::clear()
{
    releaseShown();
    stack_.setSize(0, 0);
    start_ = 0;
    layout_ = Layout{};
    band_.setSize(0, 0);
    rows_.clear();
    reach_.clear();
    valid_ = false;
}

template <typename Painter>
std::size_t RowStackCache<Painter>::heldBytes() const
{
    return static_cast<std::size_t>(stack_.image().sizeInBytes() + band_.image().sizeInBytes());
}

} // namespace mirelo::caption
