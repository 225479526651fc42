#pragma once
// Tagged frames of the scroll, composed from one drawing per line instead of
// one per tick, as the plain frame cache does for plain rows: within a line
// the rows only move by SubStep * step pixels, so the fill and the rows are
// drawn once, at sub-step 0, into a stack one spacing taller than the frame,
// and each tick copies its window out of it.
//
// A tagged row is fixed by its text and by the state it starts from (the
// colour and ruby state carried from the rows above, a tag begun at the end
// of the row above, and how far the character karaoke colours it), so that
// is what the stack is kept for. When the next line begins and the rows
// move on by one line, the stack is moved by one spacing and only the bands
// that the rows leaving, coming in or changing can touch are drawn again. The tag state itself goes on exactly as
// drawing the frame would take it, hit or miss: every frame hands over and
// records the top row's state as the renderer does.

#include "suite/caption/tagged_rows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirelo::caption {

class TaggedFrameCache {
public:
    // The target as fillFrame(target, background) followed by
    // drawTaggedRows(target, g, rows, shownLine, tagCarry, s, state) leaves
    // it, and the state as that leaves it. A frame the stack cannot serve
    // (an offset beyond one spacing, a spacing larger than the frame, a pen
    // mode whose fill depends on what the target held) is drawn afresh.
    void compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                 bool tagCarry, const TaggedRowSettings& s, TagRowState& state, ui::Color background);
    // Frees the stack; the next frame draws it again.
    void clear();

    // How many times the whole stack has been drawn, how many times it was
    // brought up to date in part, and the bytes it holds now.
    std::size_t renders() const { return renders_; }
    std::size_t updates() const { return updates_; }
    std::size_t heldBytes() const;

private:
    // Everything but the rows that shapes the stack.
    struct Layout {
        int rowCount = 0, spacing = 0, step = 0;
        RowStyle style;
        std::array<ui::Color, 8> colours{};
        // Which picture each slot holds: its data's identity and size (a
        // picture drawn into or loaded anew is another picture).
        std::array<std::int64_t, 8> pictures{};
        std::array<int, 16> pictureSizes{};
        TagCells cells;
        RubyOptions ruby;
        ui::Color karaokeColour = 0;
        ui::Color background = 0;
        int width = 0, height = 0;
        bool operator==(const Layout&) const = default;
    };
    static Layout layoutOf(const RowGeometry& g, const TaggedRowSettings& s, ui::Color background, int width,
                           int height);

    void render(const TaggedRowSettings& s);
    bool update(const std::vector<std::string>& rows, const std::vector<TaggedRowStart>& starts,
                const TaggedRowSettings& s);

    ui::Bitmap stack_;
    Layout layout_;
    std::vector<std::string> rows_;
    std::vector<TaggedRowStart> starts_;
    std::vector<RowReach> reach_; // of each row as drawn, relative to its origin
    bool valid_ = false;
    std::size_t renders_ = 0, updates_ = 0;
};

} // namespace mirelo::caption
