#pragma once
// The scroll's frames, composed from one drawing per line instead of one per
// tick, whatever draws the rows.
//
// Within one line the rows of a frame are a rigid stack that only moves by
// SubStep * step pixels: upwards in horizontal writing, to the right in
// vertical writing. So the cache draws the fill and every row once, at
// sub-step 0, into a bitmap one spacing taller (or wider) than the frame,
// and each tick copies the frame's window out of it. Text moved by whole
// pixels rasterises the same, so the copy is the very frame that drawing it
// afresh would give, pixel for pixel.
//
// When the next line begins, the rows move on by one buffer line, and only
// the bands that the rows leaving, coming in or changing can touch are
// drawn again: a line start costs a few rows, and a tick one copy of its
// window. In horizontal writing the stack is a ring of pixel lines: moving
// the rows by one spacing turns the ring's start and moves no pixel, and a
// window across the ring's end is copied in two blocks of whole lines. In
// vertical writing a ring's window would split every pixel line in two,
// which copies markedly slower on every tick than moving the stack once a
// line, so there the stack's content is moved and its start stays put.
//
// A frame may also be shown instead of copied (show): the image that shows
// it paints the frame's window straight out of the stack onto the screen,
// the one copy a tick needs, and takes the frame into its bitmap only when
// something reads or draws that. Before the stack changes for another
// image, or is freed, the image that shows it takes its frame in.
//
// What draws the rows is the cache's parameter, a row painter:
//
//   struct Painter {
//       using Row = ...;  // what fixes a row's picture; ==
//       using Key = ...;  // everything but the rows and the geometry that
//                         // shapes the picture; ==
//       Key key() const;
//       // Whether the rows move sideways (vertical writing) for g.
//       bool vertical(const RowGeometry& g) const;
//       // The rows a frame of g draws, one entry a row.
//       std::vector<Row> rows(const RowGeometry& g) const;
//       // The pixels a row can touch along the direction of motion,
//       // relative to its origin (empty: none); nullopt when a measurement
//       // cannot tell, or would cost more than `budget` pixels.
//       std::optional<StackSpan> reach(const Row& row, bool vertical, long long budget) const;
//       // Draws the rows (only those marked in `only`, when given) at rest
//       // with every origin moved by (dx, dy).
//       void draw(ui::Bitmap& into, const RowGeometry& atRest, const std::vector<Row>& rows,
//                 const std::vector<char>* only, int dx, int dy) const;
//       // The frame drawn afresh: the fill, then the rows.
//       void drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const;
//       // The brush style the rows leave on the canvas.
//       ui::BrushStyle brushAfter() const;
//   };

#include "suite/caption/scroll_frame.h"
#include "platform/canvas/image_source.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace mirelo::caption {

// A range of pixel lines along the direction the rows move, [from, to).
struct StackSpan {
    int from = 0, to = 0;
};

template <typename Painter>
class RowStackCache {
public:
    using Row = typename Painter::Row;
    using Key = typename Painter::Key;

    RowStackCache() = default;
    // An image that shows the stack holds on to it.
    RowStackCache(const RowStackCache&) = delete;
    RowStackCache& operator=(const RowStackCache&) = delete;
    ~RowStackCache();

    // The target as painter.drawFresh(target, g, background) leaves it: the
    // same pixels and the same pen, brush and font (the pen position is not
    // kept). Anything that changes the picture (the rows, the row count,
    // spacing, step and writing direction, the painter's key, the
    // background, the target's size) draws the stack again, in part when
    // only some rows changed or the rows moved on by one line; the same
    // inputs again (an expose, a repaint at rest) only copy. A frame the
    // stack cannot serve (an offset beyond one spacing, a spacing larger
    // than the frame, a pen mode whose fill depends on what the target
    // held) is drawn afresh.
    void compose(ui::Bitmap& target, const RowGeometry& g, const Painter& painter, ui::Color background);
    // The same frame for target, as a source its viewer (the image whose
    // bitmap target is) shows from the stack (see above): read through
    // that viewer, target holds what compose would have left in it, and
    // its canvas is left as compose leaves it. A frame drawn afresh goes
    // into target, and there is no source.
    ui::ImageSource* show(ui::Bitmap& target, const RowGeometry& g, const Painter& painter, ui::Color background);
    // Frees the stack; the next frame draws it again.
    void clear();

    // How many times the whole stack has been drawn, how many times it was
    // brought up to date in part, and the bytes it holds now.
    std::size_t renders() const { return renders_; }
    std::size_t updates() const { return updates_; }
    std::size_t heldBytes() const;

private:
    // Everything but the rows.
    struct Layout {
        int rowCount = 0, spacing = 0, step = 0;
        bool vertical = false;
        Key key{};
        ui::Color background = 0;
        int width = 0, height = 0;
        bool operator==(const Layout&) const = default;
    };
    // A row's reach relative to its origin, measured when first needed.
    struct Reach {
        bool measured = false;
        bool known = false;
        StackSpan span;
    };

    // The frame an image shows: its window of the stack.
    class Shown final : public ui::ImageSource {
    public:
        explicit Shown(const RowStackCache& cache) : cache_(cache) {}
        ~Shown() override { release(); }
        void paint(QPainter& p, const QRect& dirty) const override;
        void materialise(ui::Bitmap& into) const override;
        int from = 0, to = 0;
        // The bitmap the frame stands for.
        const ui::Bitmap* target = nullptr;

    private:
        const RowStackCache& cache_;
    };

    // Brings the stack up to date for a frame of g on target and leaves the
    // canvas as the rows would; false when the frame was drawn afresh
    // instead. from: where the frame's window begins along the stack.
    bool prepare(ui::Bitmap& target, const RowGeometry& g, const Painter& painter, ui::Color background,
                 int& from, int& along);
    // The image showing the stack, if any, takes its frame in.
    void releaseShown();
    int extra() const;
    int length() const;
    // The origin of a row along the direction of motion, in the stack.
    int origin(int row) const;
    void render(const Painter& painter);
    bool update(const std::vector<Row>& rows, const Painter& painter);
    const Reach& measured(Reach& r, const Row& row, const Painter& painter) const;
    // The band bitmap of the stack's breadth and at least `size` lines
    // along, its first `size` lines filled as a frame begins.
    ui::Bitmap& bandBitmap(int size);
    // Copies along [from, to) of the stack (in its own coordinates) to
    // `at` along on the target, across the ring's end where it wraps.
    void copyOut(ui::Canvas& target, int from, int to, int at) const;
    // The same copy painted, only what lies inside dirty.
    void paintOut(QPainter& p, const QRect& dirty, int from, int to) const;
    // Puts the band's lines into [from, to) of the stack.
    void copyIn(const ui::Bitmap& band, int from, int to);

    ui::Bitmap stack_;
    // Kept from one line start to the next: a band drawn into a fresh
    // bitmap each time cost more in allocating and clearing it than in its
    // rows.
    ui::Bitmap band_;
    // Where the stack's line 0 lies in the bitmap: the ring's start.
    int start_ = 0;
    Layout layout_;
    std::vector<Row> rows_; // as drawn: one entry a row
    std::vector<Reach> reach_;
    bool valid_ = false;
    std::size_t renders_ = 0, updates_ = 0;
    // Last: it reads the stack as it goes.
    std::unique_ptr<Shown> shown_;
};

} // namespace mirelo::caption
