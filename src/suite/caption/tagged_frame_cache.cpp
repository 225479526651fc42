// The frame cache of the tagged caption screen.
#include "suite/caption/tagged_frame_cache.h"
#include "suite/caption/stack_bands.h"

#include <algorithm>

namespace mirelo::caption {

TaggedFrameCache::Layout TaggedFrameCache::layoutOf(const RowGeometry& g, const TaggedRowSettings& s,
                                                    ui::Color background, int width, int height)
{
    Layout l;
    l.rowCount = g.rows;
    l.spacing = g.spacing;
    l.step = g.step;
    l.style = s.style;
    l.colours = s.colours;
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        const ui::Bitmap* p = s.pictures[i];
        if (!p || p->Empty())
            continue;
        l.pictures[i] = p->image().cacheKey();
        l.pictureSizes[2 * i] = p->Width();
        l.pictureSizes[2 * i + 1] = p->Height();
    }
    l.cells = s.cells;
    l.ruby = s.ruby;
    l.karaokeColour = s.karaoke.on ? s.karaoke.colour : 0;
    l.background = background;
    l.width = width;
    l.height = height;
    return l;
}

void TaggedFrameCache::compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                               int shownLine, bool tagCarry, const TaggedRowSettings& s, TagRowState& state,
                               ui::Color background)
{
    // The state goes on as drawing the frame takes it, whatever is drawn.
    const std::vector<TaggedRowStart> starts = planTaggedRows(g, rows, shownLine, tagCarry, s, state);

    ui::Canvas& c = target.Canvas();
    const int width = target.Width(), height = target.Height();
    const int offset = g.subStep * g.step;
    // The stack holds every offset of a line: the engine goes up to
    // (spacing / step) * step, or one step when the step is the larger.
    const int extra = std::max(g.spacing, g.step);
    const bool servable = !target.Empty() && c.Pen.Mode == ui::PenMode::Copy && g.rows >= 0 && g.spacing >= 0 &&
                          g.step >= 0 && offset >= 0 && offset <= extra && extra <= height;
    if (!servable) {
        fillFrame(target, background);
        drawPlannedRows(target, g, rows, starts, s, 0);
        return;
    }

    // Only the rows drawn count: entries past the last row draw nothing.
    std::vector<std::string> drawn(static_cast<std::size_t>(g.rows) + 1);
    for (std::size_t i = 0; i < drawn.size() && i < rows.size(); ++i)
        drawn[i] = rows[i];
    const Layout layout = layoutOf(g, s, background, width, height);
    if (!valid_ || !(layout == layout_)) {
        layout_ = layout;
        rows_ = std::move(drawn);
        starts_ = starts;
        render(s);
    } else if (drawn != rows_ || starts != starts_) {
        if (update(drawn, starts, s)) {
            ++updates_;
        } else {
            rows_ = std::move(drawn);
            starts_ = starts;
            render(s);
        }
    }

    // The canvas as the fill and the rows would have left it: every frame
    // draws row 0, which leaves the brush clear.
    c.Pen.Color = background;
    c.Brush.Color = background;
    c.Brush.Style = ui::BrushStyle::Clear;
    c.CopyRect(ui::Rect{0, 0, width, height}, stack_.Canvas(), ui::Rect{0, offset, width, offset + height});
}

void TaggedFrameCache::render(const TaggedRowSettings& s)
{
    const Layout& l = layout_;
    stack_.setSize(l.width, l.height + std::max(l.spacing, l.step));
    fillFrame(stack_, l.background);
    drawPlannedRows(stack_, RowGeometry{l.rowCount, l.spacing, l.step, 0, false}, rows_, starts_, s, 0);
    reach_.assign(rows_.size(), RowReach{});
    for (std::size_t i = 0; i < rows_.size(); ++i)
        reach_[i] = taggedRowReach(rows_[i], starts_[i], s);
    valid_ = true;
    ++renders_;
}

bool TaggedFrameCache::update(const std::vector<std::string>& rows, const std::vector<TaggedRowStart>& starts,
                              const TaggedRowSettings& s)
{
    const Layout& l = layout_;
    const int last = l.rowCount;
    if (static_cast<int>(rows.size()) != last + 1 || static_cast<int>(starts.size()) != last + 1)
        return false;
    const int length = stack_.Height();
    const auto same = [&](int now, int old) {
        return old <= last && rows_[static_cast<std::size_t>(old)] == rows[static_cast<std::size_t>(now)] &&
               starts_[static_cast<std::size_t>(old)] == starts[static_cast<std::size_t>(now)];
    };
    // Each new row's reach: kept from the row it was, else measured.
    std::vector<RowReach> reach(rows.size());
    for (int i = 0; i <= last; ++i) {
        if (same(i, i))
            reach[static_cast<std::size_t>(i)] = reach_[static_cast<std::size_t>(i)];
        else if (same(i, i + 1))
            reach[static_cast<std::size_t>(i)] = reach_[static_cast<std::size_t>(i + 1)];
        else
            reach[static_cast<std::size_t>(i)] =
                taggedRowReach(rows[static_cast<std::size_t>(i)], starts[static_cast<std::size_t>(i)], s);
    }
    const auto at = [&](int row, const RowReach& r) {
        if (r.to <= r.from)
            return RowReach{};
        return RowReach{row * l.spacing + r.from, row * l.spacing + r.to};
    };
    const auto merged = [length](std::vector<RowReach> spans) { return mergedBands(std::move(spans), length); };
    const auto total = [](const std::vector<RowReach>& spans) { return bandsLength(spans); };
    // The bands to draw again when the old rows stay (moved 0) or moved on
    // by one line (moved 1): where a row changed (its old and its new
    // reach), where the old row 0 went, and the strip the move uncovered.
    const auto bandsFor = [&](int moved) {
        std::vector<RowReach> bands;
        for (int i = 0; i <= last; ++i) {
            const int old = i + moved;
            if (same(i, old))
                continue;
            bands.push_back(at(i, reach[static_cast<std::size_t>(i)]));
            if (old <= last)
                bands.push_back(at(i, reach_[static_cast<std::size_t>(old)]));
        }
        if (moved == 1) {
            bands.push_back(at(-1, reach_.front()));
            bands.push_back(RowReach{length - l.spacing, length});
        }
        return merged(std::move(bands));
    };
    const std::vector<RowReach> stay = bandsFor(0);
    const std::vector<RowReach> move = bandsFor(1);
    const bool moved = total(move) < total(stay);
    const std::vector<RowReach>& bands = moved ? move : stay;
    // Past half the stack, drawing it whole costs no more.
    if (total(bands) * 2 > length)
        return false;

    ui::Canvas& c = stack_.Canvas();
    if (moved)
        c.CopyRect(ui::Rect{0, 0, l.width, length - l.spacing}, c, ui::Rect{0, l.spacing, l.width, length});
    const RowGeometry atRest{l.rowCount, l.spacing, l.step, 0, false};
    for (const RowReach& b : bands) {
        // The band as the whole stack drawn afresh would hold it: a fill
        // and, in their order, the rows that can reach into it.
        ui::Bitmap band(l.width, b.to - b.from);
        std::vector<char> reaching(rows.size(), 0);
        for (int i = 0; i <= last; ++i) {
            const RowReach r = at(i, reach[static_cast<std::size_t>(i)]);
            reaching[static_cast<std::size_t>(i)] = r.from < b.to && b.from < r.to;
        }
        fillFrame(band, l.background);
        drawPlannedRows(band, atRest, rows, starts, s, -b.from, &reaching);
        c.CopyRect(ui::Rect{0, b.from, l.width, b.to}, band.Canvas(), ui::Rect{0, 0, band.Width(), band.Height()});
    }
    rows_ = rows;
    starts_ = starts;
    reach_ = std::move(reach);
    return true;
}

void TaggedFrameCache::clear()
{
    stack_.setSize(0, 0);
    layout_ = Layout{};
    rows_.clear();
    starts_.clear();
    reach_.clear();
    valid_ = false;
}

std::size_t TaggedFrameCache::heldBytes() const
{
    return static_cast<std::size_t>(stack_.image().sizeInBytes());
}

} // namespace mirelo::caption
