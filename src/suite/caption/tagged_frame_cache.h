#pragma once
// Tagged frames of the scroll, composed from one drawing per line instead of
// one per tick: the row stack cache (row_stack_cache.h) with the tagged row
// painter.
//
// A tagged row is fixed by its text and by the state it starts from (the
// colour and ruby state carried from the rows above, a tag begun at the end
// of the row above, and how far the character karaoke colours it), so that
// is what the stack is kept for. The tag state itself goes on exactly as
// drawing the frame would take it, hit or miss: every frame hands over and
// records the top row's state as the renderer does.

#include "suite/caption/row_stack_cache.h"
#include "suite/caption/tagged_rows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::caption {

// Rows as drawTaggedRows draws them, from the starts planTaggedRows gave.
// Tags and vertical writing exclude each other: the rows are horizontal.
class TaggedRowPainter {
public:
    struct Row {
        std::string text;
        TaggedRowStart start;
        bool operator==(const Row&) const = default;
    };
    // Everything in the settings that shapes the picture.
    struct Key {
        RowStyle style;
        std::array<ui::Color, 8> colours{};
        // Which picture each slot holds: its data's identity and size (a
        // picture drawn into or loaded anew is another picture).
        std::array<std::int64_t, 8> pictures{};
        std::array<int, 16> pictureSizes{};
        TagCells cells;
        RubyOptions ruby;
        ui::Color karaokeColour = 0;
        bool operator==(const Key&) const = default;
    };

    TaggedRowPainter(const std::vector<std::string>& rows, const std::vector<TaggedRowStart>& starts,
                     const TaggedRowSettings& s)
        : rows_(rows), starts_(starts), s_(s)
    {
    }

    Key key() const;
    bool vertical(const RowGeometry&) const { return false; }
    // Only the rows drawn count: entries past the last row draw nothing.
    std::vector<Row> rows(const RowGeometry& g) const;
    std::optional<StackSpan> reach(const Row& row, bool vertical, long long stackPixels) const;
    void draw(ui::Bitmap& into, const RowGeometry& atRest, const std::vector<Row>& rows, const std::vector<char>* only,
              int dx, int dy) const;
    void drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const;
    // Every frame draws row 0, which leaves the brush clear.
    ui::BrushStyle brushAfter() const { return ui::BrushStyle::Clear; }

private:
    const std::vector<std::string>& rows_;
    const std::vector<TaggedRowStart>& starts_;
    const TaggedRowSettings& s_;
};

extern template class RowStackCache<TaggedRowPainter>;

class TaggedFrameCache {
public:
    // The target as fillFrame(target, background) followed by
    // drawTaggedRows(target, g, rows, shownLine, tagCarry, s, state) leaves
    // it, and the state as that leaves it (see RowStackCache).
    void compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                 bool tagCarry, const TaggedRowSettings& s, TagRowState& state, ui::Color background);
    // The same frame shown on target straight from the stack (see
    // RowStackCache::show), the state going on alike.
    ui::ImageSource* show(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                          int shownLine, bool tagCarry, const TaggedRowSettings& s, TagRowState& state,
                          ui::Color background);
    // Frees the stack; the next frame draws it again.
    void clear() { cache_.clear(); }

    std::size_t renders() const { return cache_.renders(); }
    std::size_t updates() const { return cache_.updates(); }
    std::size_t heldBytes() const { return cache_.heldBytes(); }

private:
    RowStackCache<TaggedRowPainter> cache_;
};

} // namespace mirelo::caption
