#pragma once
// The scroll's frames of plain or outlined rows, composed from one drawing
// per line instead of one per tick: the row stack cache (row_stack_cache.h)
// with the row painter of drawRows.

#include "suite/caption/row_stack_cache.h"
#include "suite/caption/scroll_frame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::caption {

// Rows as drawRows draws them, plain or outlined as the style says.
class StyledRowPainter {
public:
    using Row = std::string;
    using Key = RowStyle;

    StyledRowPainter(const std::vector<std::string>& rows, const RowStyle& style) : rows_(rows), style_(style) {}
    // probe: the bitmap the reach is measured on, kept by the cache (else
    // each measurement makes its own).
    StyledRowPainter(const std::vector<std::string>& rows, const RowStyle& style, ui::Bitmap& probe)
        : rows_(rows), style_(style), probe_(&probe)
    {
    }

    Key key() const { return style_; }
    bool vertical(const RowGeometry& g) const { return g.vertical; }
    // Missing entries are empty rows, and vertical writing draws no more
    // than its row table.
    std::vector<Row> rows(const RowGeometry& g) const;
    // The text drawn once on a probe, its outline copies aside.
    std::optional<StackSpan> reach(const Row& text, bool vertical, long long stackPixels) const;
    void draw(ui::Bitmap& into, const RowGeometry& atRest, const std::vector<Row>& rows, const std::vector<char>* only,
              int dx, int dy) const;
    void drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const;
    // Once the outline is on the rows leave the brush clear.
    ui::BrushStyle brushAfter() const { return style_.outline.on ? ui::BrushStyle::Clear : ui::BrushStyle::Solid; }

private:
    const std::vector<std::string>& rows_;
    const RowStyle& style_;
    ui::Bitmap* probe_ = nullptr;
};

extern template class RowStackCache<StyledRowPainter>;

class ScrollFrameCache {
public:
    // The target as fillFrame(target, background) followed by
    // drawRows(target, g, rows, style) leaves it (see RowStackCache).
    void compose(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                 const RowStyle& style, ui::Color background)
    {
        cache_.compose(target, g, StyledRowPainter(rows, style, probe_), background);
    }
    // The same frame shown on target straight from the stack (see
    // RowStackCache::show).
    ui::ImageSource* show(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                          const RowStyle& style, ui::Color background)
    {
        return cache_.show(target, g, StyledRowPainter(rows, style, probe_), background);
    }
    // Frees the stack; the next frame draws it again.
    void clear()
    {
        cache_.clear();
        probe_.setSize(0, 0);
    }

    std::size_t renders() const { return cache_.renders(); }
    std::size_t updates() const { return cache_.updates(); }
    std::size_t heldBytes() const { return cache_.heldBytes() + static_cast<std::size_t>(probe_.image().sizeInBytes()); }

private:
    RowStackCache<StyledRowPainter> cache_;
    // A new row's reach is measured on it at every line start.
    ui::Bitmap probe_;
};

} // namespace mirelo::caption
