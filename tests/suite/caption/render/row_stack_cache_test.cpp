// The row stack cache over any row painter: what a tick, a repaint and a
// line start cost it in drawing, and its ring turned past its end.
#include "suite/caption/frame_cache.h"
#include "suite/caption/row_stack_cache_body.h"
#include "suite/caption/tagged_frame_cache.h"

#include "platform/text/cp932.h"
#include "suite/caption/scroll_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

// These tests hold a composed frame against one drawn from nothing, pixel for pixel, and count how
// much drawing the cache needed for it. Rows go through a painter into the cache's compose, while
// the same geometry, rows and style go through a plain fill and draw for the expected bitmap. One
// cache and one target live through a whole run of frames, so the order of the compose calls is
// part of each test: every frame builds on what the earlier ones left in the cache.
constexpr ui::Color kNavy = 0x400000;

RowStyle outlined(bool on)
{
    RowStyle s;
    s.font.Size = 20;
    s.font.Color = ui::clWhite;
    s.outline = Outline{on, 2, ui::clRed};
    return s;
}

// The styled painter, counting what the cache asks of it.
struct Counts {
    int draws = 0, reaches = 0, fresh = 0;
};
// Stands in for the styled painter as the cache's template argument. Only reach, draw and
// drawFresh are counted; the other calls pass straight through.
class CountingPainter {
public:
    using Row = std::string;
    using Key = RowStyle;
    CountingPainter(const std::vector<std::string>& rows, const RowStyle& style, Counts& counts)
        : inner_(rows, style), counts_(counts)
    {
    }
    Key key() const { return inner_.key(); }
    bool vertical(const RowGeometry& g) const { return inner_.vertical(g); }
    std::vector<Row> rows(const RowGeometry& g) const { return inner_.rows(g); }
    std::optional<StackSpan> reach(const Row& r, bool vertical, long long pixels) const
    {
        ++counts_.reaches;
        return inner_.reach(r, vertical, pixels);
    }
    void draw(ui::Bitmap& into, const RowGeometry& g, const std::vector<Row>& rows, const std::vector<char>* only,
              int dx, int dy) const
    {
        ++counts_.draws;
        inner_.draw(into, g, rows, only, dx, dy);
    }
    void drawFresh(ui::Bitmap& target, const RowGeometry& g, ui::Color background) const
    {
        ++counts_.fresh;
        inner_.drawFresh(target, g, background);
    }
    ui::BrushStyle brushAfter() const { return inner_.brushAfter(); }

private:
    StyledRowPainter inner_;
    // A reference, because a new painter is made for each compose while the totals must run on
    // across them. It also lets the const methods count. The Counts must outlive the painter.
    Counts& counts_;
};

// Every fifth line is empty (4, 9, 14), so blank rows pass through the cache too. Negative numbers
// need their own check, as -1 % 5 is -1 in C++ and not 4.
std::string line(int n)
{
    if (n < 0 || n % 5 == 4)
        return std::string();
    return sj("「字幕」gjpqy|") + std::to_string(n) + sj("行目です。");
}

std::vector<std::string> rowsFor(int newest, int rowCount)
{
    std::vector<std::string> rows;
    for (int i = 0; i <= rowCount; ++i)
        rows.push_back(line(newest - rowCount + i));
    return rows;
}

// The expected frame, drawn without any cache on a new bitmap, so nothing of an earlier frame can
// be left in it.
ui::Bitmap freshly(const RowGeometry& g, const std::vector<std::string>& rows, const RowStyle& style, int w, int h)
{
    ui::Bitmap b(w, h);
    fillFrame(b, kNavy);
    drawRows(b, g, rows, style);
    return b;
}

TEST(RowStackCache, TicksAndRepaintsOfALineOnlyCopyAndALineStartDrawsBandsAlone)
{
    for (const bool vertical : {false, true}) {
        const RowStyle style = outlined(true);
        RowGeometry g{6, 40, 4, 0, vertical};
        const int last = stepsPerLine(g.spacing, g.step);
        RowStackCache<CountingPainter> cache;
        Counts counts;
        ui::Bitmap target(320, 240);
        const std::string what = vertical ? "vertical" : "horizontal";

        std::vector<std::string> rows = rowsFor(10, g.rows);
        // The target is not filled beforehand, so compose has to lay down the background as well
        // as the rows for the comparisons below to hold.
        cache.compose(target, g, CountingPainter(rows, style, counts), kNavy);
        EXPECT_EQ(counts.draws, 1) << what << ": the stack drawn once";
        // Every tick of the line, then the same frame again with rows built
        // anew (a repaint at rest, an expose): not a pixel drawn.
        for (const int subStep : {1, last / 2, last, 0, 0}) {
            g.subStep = subStep;
            const std::vector<std::string> again = rowsFor(10, g.rows);
            cache.compose(target, g, CountingPainter(again, style, counts), kNavy);
            EXPECT_TRUE(target.image() == freshly(g, again, style, 320, 240).image()) << what << " " << subStep;
        }
        EXPECT_EQ(counts.draws, 1) << what;
        EXPECT_EQ(counts.reaches, 0) << what;
        // No frame went round the stack by way of drawFresh, which would leave the draw count low
        // without any copying.
        EXPECT_EQ(counts.fresh, 0) << what;

        // The next line: a band or two, each row measured once; and its
        // ticks draw nothing again.
        rows = rowsFor(11, g.rows);
        g.subStep = 0;
        cache.compose(target, g, CountingPainter(rows, style, counts), kNavy);
        // Takes off the one drawing of the whole stack at the start.
        const int lineStartDraws = counts.draws - 1;
        EXPECT_GE(lineStartDraws, 1) << what;
        EXPECT_LE(lineStartDraws, 3) << what;
        EXPECT_LE(counts.reaches, g.rows + 2) << what;
        g.subStep = last;
        cache.compose(target, g, CountingPainter(rows, style, counts), kNavy);
        EXPECT_EQ(counts.draws, 1 + lineStartDraws) << what;
        EXPECT_TRUE(target.image() == freshly(g, rows, style, 320, 240).image()) << what;
        // Eight composes in all: one whole drawing, one partial one for the new line, and six
        // plain copies.
        EXPECT_EQ(cache.renders(), 1u) << what;
        EXPECT_EQ(cache.updates(), 1u) << what;
    }
}

TEST(RowStackCache, RowsRewrittenWhereverTheRingHasTurnedStillGiveTheFreshFrame)
{
    // The ring turns one spacing a line; over more lines than the stack
    // holds rows, its end passes every row's place, and a rewritten row's
    // band, the uncovered strip and the window all cross it somewhere.
    for (const bool vertical : {false, true})
        for (const bool outline : {false, true}) {
            const RowStyle style = outlined(outline);
            // 240 / 36 is no whole number: the ring's end falls inside rows.
            RowGeometry g{6, 36, 3, 0, vertical};
            const int last = stepsPerLine(g.spacing, g.step);
            ScrollFrameCache cache;
            ui::Bitmap target(300, 240);
            for (int newest = 0; newest < 20; ++newest) {
                // Built once per line, so a row rewritten at the middle sub-step keeps its new
                // text at the last one. The next line builds the rows anew, and a rewritten row
                // still on the stack changes back to its old text.
                std::vector<std::string> rows = rowsFor(newest, g.rows);
                for (const int subStep : {0, last / 3, last}) {
                    g.subStep = subStep;
                    // The rewritten row moves down by one each line and wraps after seven: newest
                    // 6 rewrites row 6, newest 7 row 0 again. Empty rows gain text this way too.
                    if (subStep == last / 3)
                        rows[static_cast<std::size_t>(newest % (g.rows + 1))] = sj("書き直しAg") + std::to_string(newest);
                    cache.compose(target, g, rows, style, kNavy);
                    const std::string what = "vertical " + std::to_string(vertical) + " outline " +
                                             std::to_string(outline) + " newest " + std::to_string(newest) +
                                             " sub-step " + std::to_string(subStep);
                    ASSERT_TRUE(target.image() == freshly(g, rows, style, 300, 240).image()) << what;
                }
            }
            // Sixty composes and a single whole drawing: every rewrite and line start was served
            // by updating the stack.
            EXPECT_EQ(cache.renders(), 1u);
        }
}

TEST(RowStackCache, TaggedRowsRepaintedUnchangedAreCopiedAndTheStateGoesOnAsDrawn)
{
    TaggedRowSettings s;
    s.style = outlined(true);
    s.style.font.Size = 24;
    // The cells are measured from the font, so its size has to be set first.
    s.cells = tagCellsFor(s.style.font, 2, s.ruby.size);
    const std::vector<std::string> rows = {sj("始めの`1赤"), sj("続き`0普通"), sj("`2青`rあお`s青"), ""};
    const RowGeometry g{3, 50, 2, 0, false};
    // Drawing moves the state on, so each path has its own, started alike and not restarted
    // between repaints.
    TagRowState cachedSt, freshSt;
    cachedSt.restart(s.plainState());
    freshSt.restart(s.plainState());
    TaggedFrameCache cache;
    ui::Bitmap cached(320, 200), fresh(320, 200);
    for (int repaint = 0; repaint < 3; ++repaint) {
        cache.compose(cached, g, rows, 8, false, s, cachedSt, kNavy);
        fillFrame(fresh, kNavy);
        drawTaggedRows(fresh, g, rows, 8, false, s, freshSt);
        ASSERT_TRUE(cached.image() == fresh.image()) << repaint;
        // A frame that is only copied must still leave the state where drawing it would have.
        EXPECT_TRUE(cachedSt.Current == freshSt.Current && cachedSt.TopRowEndState == freshSt.TopRowEndState)
            << repaint;
    }
    EXPECT_EQ(cache.renders(), 1u);
    EXPECT_EQ(cache.updates(), 0u);
}

} // namespace
} // namespace mirelo::caption
