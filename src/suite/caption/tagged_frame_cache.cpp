// The frame cache of the tagged caption screen.
#include "suite/caption/tagged_frame_cache.h"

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
    if (!valid_ || !(layout == layout_) || drawn != rows_ || starts != starts_) {
        layout_ = layout;
        rows_ = std::move(drawn);
        starts_ = starts;
        stack_.setSize(width, height + extra);
        fillFrame(stack_, background);
        drawPlannedRows(stack_, RowGeometry{g.rows, g.spacing, g.step, 0, false}, rows_, starts_, s, 0);
        valid_ = true;
        ++renders_;
    }

    // The canvas as the fill and the rows would have left it: every frame
    // draws row 0, which leaves the brush clear.
    c.Pen.Color = background;
    c.Brush.Color = background;
    c.Brush.Style = ui::BrushStyle::Clear;
    c.CopyRect(ui::Rect{0, 0, width, height}, stack_.Canvas(), ui::Rect{0, offset, width, offset + height});
}

void TaggedFrameCache::clear()
{
    stack_.setSize(0, 0);
    layout_ = Layout{};
    rows_.clear();
    starts_.clear();
    valid_ = false;
}

std::size_t TaggedFrameCache::heldBytes() const
{
    return static_cast<std::size_t>(stack_.image().sizeInBytes());
}

} // namespace mirelo::caption
