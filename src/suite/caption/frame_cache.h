#pragma once
// The scroll's frames, composed from one drawing per line instead of one per
// tick.
//
// Within one line the rows of a frame are a rigid stack that only moves by
// SubStep * step pixels: upwards in horizontal writing, to the right in
// vertical writing. So the cache draws the fill and every row once, at
// sub-step 0, into a bitmap one spacing taller (or wider) than the frame,
// and each tick copies the frame's window out of it. Text moved by whole
// pixels rasterises the same, so the copy is the very frame that drawing it
// afresh would give, pixel for pixel.
//
// When the next line begins, the rows move on by one buffer line: the stack
// is moved by one spacing and only the bands that the rows leaving, coming
// in or changing can touch are drawn again, so a line start costs a few rows
// instead of the whole screen.

#include "suite/caption/scroll_frame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirelo::caption {

class ScrollFrameCache {
public:
    // The target as fillFrame(target, background) followed by
    // drawRows(target, g, rows, style) leaves it: the same pixels and the
    // same pen, brush and font (the pen position is not kept). Anything that
    // changes the picture (the row texts, the rows, spacing, step and
    // writing direction, the style, the background, the target's size)
    // draws the stack again, in part when only row texts changed or the rows
    // moved on by one line; a frame the stack cannot serve (an offset beyond
    // one spacing, a spacing larger than the frame, a pen mode whose fill
    // depends on what the target held) is drawn afresh.
    void compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                 const RowStyle& style, ui::Color background);
    // Frees the stack; the next frame draws it again.
    void clear();

    // How many times the whole stack has been drawn, how many times it was
    // brought up to date in part, and the bytes it holds now.
    std::size_t renders() const { return renders_; }
    std::size_t updates() const { return updates_; }
    std::size_t heldBytes() const;

private:
    // Everything but the row texts.
    struct Layout {
        int rowCount = 0, spacing = 0, step = 0;
        bool vertical = false;
        RowStyle style;
        ui::Color background = 0;
        int width = 0, height = 0;
        bool operator==(const Layout&) const = default;
    };

    // A range along the direction the rows move, in pixels.
    struct Span {
        int from = 0, to = 0;
    };

    void render();
    bool update(const std::vector<std::string>& rows);
    // The pixels a row's text can touch along the direction the rows move,
    // relative to the row's origin (the outline copies aside); none when
    // the text reaches further than a measurement can tell.
    std::optional<Span> reachOf(const std::string& text);

    ui::Bitmap stack_;
    Layout layout_;
    std::vector<std::string> rows_; // as drawn: one entry a row
    std::unordered_map<std::string, std::optional<Span>> reach_;
    bool valid_ = false;
    std::size_t renders_ = 0, updates_ = 0;
};

} // namespace mirelo::caption
