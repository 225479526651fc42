// The frame cache of the tagged caption screen.
#include "suite/caption/tagged_frame_cache.h"
#include "suite/caption/row_stack_cache_body.h"

namespace mirelo::caption {

// Karaoke's row and count stay out of the key because they already reach each row as
// TaggedRowStart::karaoke, so karaoke moving on changes rows, not the key.
TaggedRowPainter::Key TaggedRowPainter::key() const
{
    Key k;
    k.style = s_.style;
    k.colours = s_.colours;
    for (std::size_t i = 0; i < s_.pictures.size(); ++i) {
        const ui::Bitmap* p = s_.pictures[i];
        // Such a slot keeps its zeros; walkRow draws nothing for it either.
        if (!p || p->Empty())
            continue;
        k.pictures[i] = p->image().cacheKey();
        // Width and height sit side by side: slot 2 fills entries 4 and 5.
        k.pictureSizes[2 * i] = p->Width();
        k.pictureSizes[2 * i + 1] = p->Height();
    }
    k.cells = s_.cells;
    k.ruby = s_.ruby;
    // With karaoke off its colour is never drawn, so changing it then leaves the key equal.
    k.karaokeColour = s_.karaoke.on ? s_.karaoke.colour : 0;
    return k;
}

std::vector<TaggedRowPainter::Row> TaggedRowPainter::rows(const RowGeometry& g) const
{
    // Rows run from 0 to g.rows inclusive, so 4 rows give 5 entries; those without text stay
    // empty.
    std::vector<Row> out(static_cast<std::size_t>(g.rows) + 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i < rows_.size())
            out[i].text = rows_[i];
        if (i < starts_.size())
            out[i].start = starts_[i];
    }
    return out;
}

std::optional<StackSpan> TaggedRowPainter::reach(const Row& row, bool, long long) const
{
    // The span is relative to the row's origin, and 0..0 when the row draws nothing.
    const RowReach r = taggedRowReach(row.text, row.start, s_);
    return StackSpan{r.from, r.to};
}

// Each row carries its own start state, so leaving rows out through only does not change how the
// others look.
void TaggedRowPainter::draw(ui::Bitmap& into, const RowGeometry& atRest, const std::vector<Row>& rows,
                            const std::vector<char>* only, int, int dy) const
{
    std::vector<std::string> texts(rows.size());
    std::vector<TaggedRowStart> starts(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        texts[i] = rows[i].text;
        starts[i] = rows[i].start;
    }
    drawPlannedRows(into, atRest, texts, starts, s_, dy, only);
}

void TaggedRowPainter::drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const
{
    fillFrame(target, background);
    drawPlannedRows(target, g, rows_, starts_, s_, 0);
}

// Matches the extern template in the header; the member bodies come from row_stack_cache_body.h.
template class RowStackCache<TaggedRowPainter>;

void TaggedFrameCache::compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                               int shownLine, bool tagCarry, const TaggedRowSettings& s, TagRowState& state,
                               ui::Color background)
{
    // The state goes on as drawing the frame takes it, whatever is drawn.
    const std::vector<TaggedRowStart> starts = planTaggedRows(g, rows, shownLine, tagCarry, s, state);
    // The painter holds only references, so starts has to outlive this call.
    cache_.compose(target, g, TaggedRowPainter(rows, starts, s), background);
}

ui::ImageSource* TaggedFrameCache::show(ui::Bitmap& target, const RowGeometry& g,
                                        const std::vector<std::string>& rows, int shownLine, bool tagCarry,
                                        const TaggedRowSettings& s, TagRowState& state, ui::Color background)
{
    // Planning comes first because it also advances state, including the hand-over when shownLine
    // has changed.
    const std::vector<TaggedRowStart> starts = planTaggedRows(g, rows, shownLine, tagCarry, s, state);
    return cache_.show(target, g, TaggedRowPainter(rows, starts, s), background);
}

} // namespace mirelo::caption
