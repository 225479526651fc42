/*
 * Checks that a frame composed through the scroll cache has the same pixels, pen, brush and font
 * as one filled and drawn from scratch. A Frame holds the inputs; the tests pass them to the
 * cache's compose, while freshly draws them without a cache and expectSameFrame compares the two.
 * Equal pixels alone would not show that the cache did any caching, so the tests also read its
 * counters: renders for whole drawings of the stack, updates for partial ones. The target bitmap
 * is reused between compose calls, so anything left over from an earlier frame shows up as a
 * difference.
 */
#include "suite/caption/frame_cache.h"

#include "platform/text/cp932.h"
#include "suite/caption/scroll_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

constexpr ui::Color kNavy = 0x400000;
constexpr ui::Color kYellow = 0x00FFFF;

// One frame's inputs.
struct Frame {
    // One entry more than g.rows: while the stack scrolls, the leaving row and the arriving row
    // are both partly in view.
    std::vector<std::string> rows;
    RowGeometry g;
    RowStyle style;
    ui::Color background = kNavy;
    int width = 320, height = 240;
};

// How the rows' cells lie to each other: apart, overlapping (a font taller
// than the spacing) or touching (the spacing is the cell's height, so only
// the outline and the glyphs that fill the cell reach the neighbour).
enum class Fit { Apart, Overlapping, Touching };

// Measured on a canvas instead of worked out from the point size, so that the Touching spacing
// fits the cell exactly, whichever font the platform picks.
int cellHeight(const ui::FontSpec& font)
{
    // Nothing is drawn here, so a single pixel is enough to get a canvas.
    ui::Bitmap b(1, 1);
    b.Canvas().Font = font;
    return b.Canvas().TextHeight("A");
}

// Builds seven rows for a geometry of six, at sub-step 0, with row 2 empty so that a gap in the
// stack is covered too. Apart puts a 27-pixel font on 40-pixel spacing; Overlapping puts a
// 48-pixel font on 30, so neighbouring cells share pixels.
Frame sampleFrame(bool vertical, bool outline, Fit fit = Fit::Apart)
{
    Frame f;
    for (int i = 0; i < 7; ++i)
        f.rows.push_back(i == 2 ? std::string() : sj("字幕Ag") + std::to_string(i) + sj("、です。"));
    f.style.font.Size = fit == Fit::Apart ? 20 : 36; // 27 or 48 pixels
    f.style.font.Color = ui::clWhite;
    f.style.outline = Outline{outline, 2, ui::clRed};
    // Must follow the font size above, because the Touching spacing is measured from that font.
    const int spacing = fit == Fit::Apart ? 40 : fit == Fit::Overlapping ? 30 : cellHeight(f.style.font);
    f.g = RowGeometry{6, spacing, fit == Fit::Apart ? 3 : 2, 0, vertical};
    return f;
}

// A target as the main window keeps it: its own font, reused frame after
// frame.
ui::Bitmap targetFor(const Frame& f)
{
    ui::Bitmap b(f.width, f.height);
    b.Canvas().Font = ui::FontSpec{};
    return b;
}

// The reference picture, made without any cache. It reads the sub-step from f.g, so a test has to
// set that before calling it, and to the same value it gives compose.
ui::Bitmap freshly(const Frame& f)
{
    ui::Bitmap b = targetFor(f);
    fillFrame(b, f.background);
    drawRows(b, f.g, f.rows, f.style);
    return b;
}

// Where two frames differ, to say in a failure.
std::string differingPixels(const ui::Bitmap& a, const ui::Bitmap& b)
{
    // The loop below uses a's bounds to read both bitmaps, so unequal sizes have to leave first.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return " (sizes differ)";
    // The box starts inside out, its low corner at the far edge and its high corner at -1, so the
    // first differing pixel sets all four sides.
    int n = 0, x0 = a.Width(), y0 = a.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Canvas().Pixels(x, y) != b.Canvas().Pixels(x, y)) {
                ++n;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (n == 0)
        return std::string();
    return " (" + std::to_string(n) + " pixels differ within x " + std::to_string(x0) + ".." + std::to_string(x1) +
           ", y " + std::to_string(y0) + ".." + std::to_string(y1) + ")";
}

// The canvas state counts as part of the frame: the target is drawn on again, so a pen, brush or
// font left different would carry over into later drawing.
void expectSameFrame(const ui::Bitmap& cached, const ui::Bitmap& fresh, const std::string& what)
{
    // The streamed text is evaluated only when the expectation fails, so the slow pixel-by-pixel
    // scan costs nothing on a pass.
    EXPECT_TRUE(cached.image() == fresh.image()) << what << differingPixels(cached, fresh);
    EXPECT_TRUE(cached.Canvas().Pen == fresh.Canvas().Pen) << what;
    EXPECT_TRUE(cached.Canvas().Brush == fresh.Canvas().Brush) << what;
    EXPECT_TRUE(cached.Canvas().Font == fresh.Canvas().Font) << what;
}

TEST(ScrollFrameCache, EveryFrameOfALineEqualsTheFrameDrawnAfreshFromOneDrawing)
{
    for (const bool vertical : {false, true})
        for (const bool outline : {false, true})
            for (const Fit fit : {Fit::Apart, Fit::Overlapping}) {
                Frame f = sampleFrame(vertical, outline, fit);
                const int last = stepsPerLine(f.g.spacing, f.g.step);
                ScrollFrameCache cache;
                ui::Bitmap target = targetFor(f);
                // From the rest position to the full offset (row 0 partly,
                // then wholly, off the top or the right), as the tick goes.
                for (const int subStep : {0, 1, 2, last / 2, last - 1, last}) {
                    // Set before both compose and freshly, so that the two draw the same offset.
                    f.g.subStep = subStep;
                    cache.compose(target, f.g, f.rows, f.style, f.background);
                    expectSameFrame(target, freshly(f),
                                    "vertical " + std::to_string(vertical) + " outline " + std::to_string(outline) +
                                        " fit " + std::to_string(static_cast<int>(fit)) + " sub-step " +
                                        std::to_string(subStep));
                }
                // Each combination has its own cache, so the count covers just these six
                // sub-steps: the first compose draws and the other five reuse its picture.
                EXPECT_EQ(cache.renders(), 1u) << "one drawing serves the whole line";
            }
}

// Buffer line n; some lines are empty, as lines before the buffer's first
// are.
std::string bufferLine(int n)
{
    if (n < 0 || n % 4 == 3)
        return std::string();
    // The number makes each line's text different, so a row left in the wrong place cannot pass
    // for the right one.
    return sj("「字幕」gjpqy|") + std::to_string(n) + sj("行目の文です。");
}

std::vector<std::string> rowsFor(int newest, int rowCount)
{
    std::vector<std::string> rows;
    for (int i = 0; i <= rowCount; ++i)
        rows.push_back(bufferLine(newest - rowCount + i));
    return rows;
}

TEST(ScrollFrameCache, AsTheRowsMoveOnLineByLineEveryFrameStillEqualsTheFreshOne)
{
    // Each line start moves the stack and draws only the bands of the rows
    // that left, came in or changed; the lines before the buffer's first
    // come in as empty rows. Tall fonts reach over the row above and below,
    // and in vertical writing the leaving row stands inside the frame.
    for (const bool vertical : {false, true})
        for (const bool outline : {false, true})
            for (const Fit fit : {Fit::Apart, Fit::Overlapping, Fit::Touching}) {
                Frame f = sampleFrame(vertical, outline, fit);
                // Slanted glyphs are tried together with the tall font, where the rows already
                // reach into each other.
                f.style.font.Italic = fit == Fit::Overlapping;
                const int last = stepsPerLine(f.g.spacing, f.g.step);
                ScrollFrameCache cache;
                ui::Bitmap target = targetFor(f);
                int lines = 0;
                for (int newest = 0; newest < 9; ++newest, ++lines) {
                    f.rows = rowsFor(newest, f.g.rows);
                    for (const int subStep : {0, last / 2, last}) {
                        f.g.subStep = subStep;
                        cache.compose(target, f.g, f.rows, f.style, f.background);
                        expectSameFrame(target, freshly(f),
                                        "vertical " + std::to_string(vertical) + " outline " +
                                            std::to_string(outline) + " fit " + std::to_string(static_cast<int>(fit)) +
                                            " newest line " + std::to_string(newest) + " sub-step " +
                                            std::to_string(subStep));
                    }
                }
                EXPECT_EQ(cache.renders(), 1u);
                // Nine line starts: the first is the whole drawing, the other eight are one update
                // each. The later sub-steps of a line must add nothing.
                EXPECT_EQ(cache.updates(), static_cast<std::size_t>(lines - 1));
            }
}

// The geometry stays the same and only row 4 changes, so each rewrite must cost one update and no
// new whole drawing.
TEST(ScrollFrameCache, ARowRewrittenInTheMiddleOfALineIsDrawnAgainInPlace)
{
    for (const bool vertical : {false, true}) {
        Frame f = sampleFrame(vertical, true, Fit::Overlapping);
        f.g.subStep = 5;
        ScrollFrameCache cache;
        ui::Bitmap target = targetFor(f);
        cache.compose(target, f.g, f.rows, f.style, f.background);
        // Each text replaces the one before it. The short and the empty one show that the longer
        // old text is erased; the last one grows from nothing to a long row.
        for (const char* text : {"短い", "", "ずっと長く書き直された一行になりました"}) {
            f.rows[4] = sj(text);
            cache.compose(target, f.g, f.rows, f.style, f.background);
            expectSameFrame(target, freshly(f), std::string("rewritten ") + text);
        }
        EXPECT_EQ(cache.renders(), 1u);
        EXPECT_EQ(cache.updates(), 3u);
    }
}

// Each case composes one frame, changes one input and composes again with the same cache, which
// must not serve the old picture.
TEST(ScrollFrameCache, AChangeOfAnythingThatShapesThePictureDrawsAgain)
{
    const struct {
        const char* what;
        std::function<void(Frame&)> change;
    } cases[] = {
        {"a row's text", [](Frame& f) { f.rows[3] = sj("別の行"); }},
        {"a row less given", [](Frame& f) { f.rows.pop_back(); }},
        {"the row count", [](Frame& f) { f.g.rows = 4; }},
        {"the spacing", [](Frame& f) { f.g.spacing = 44; }},
        {"the step", [](Frame& f) { f.g.step = 2; }},
        {"the writing", [](Frame& f) { f.g.vertical = true; }},
        {"the face", [](Frame& f) { f.style.font.Name = sj("ＭＳ 明朝"); }},
        {"the size", [](Frame& f) { f.style.font.Size = 22; }},
        {"bold", [](Frame& f) { f.style.font.Bold = true; }},
        {"the text colour", [](Frame& f) { f.style.font.Color = kYellow; }},
        {"the outline", [](Frame& f) { f.style.outline.on = true; }},
        {"the outline width", [](Frame& f) { f.style.outline = Outline{true, 3, ui::clRed}; }},
        {"the edge colour", [](Frame& f) { f.style.outline = Outline{true, 2, kYellow}; }},
        {"the background", [](Frame& f) { f.background = ui::clBlack; }},
        {"the width", [](Frame& f) { f.width = 300; }},
        {"the height", [](Frame& f) { f.height = 250; }},
    };
    for (const auto& c : cases) {
        Frame before = sampleFrame(false, false);
        // Away from rest, so that a change of step is visible: 4 sub-steps move the rows 12 pixels
        // at step 3 but 8 at step 2.
        before.g.subStep = 4;
        Frame after = before;
        c.change(after);
        // With the outline off in the first frame, these two cases would only repeat the one that
        // switches it on. The second frame was copied earlier and has its outline from the change
        // itself.
        if (c.what == std::string("the edge colour") || c.what == std::string("the outline width"))
            before.style.outline.on = true;
        // Guards the case itself: if both frames looked alike, a cache that ignored the change
        // would still pass.
        ASSERT_FALSE(freshly(before).image() == freshly(after).image()) << c.what << " changes the picture";

        ScrollFrameCache cache;
        ui::Bitmap target = targetFor(before);
        cache.compose(target, before.g, before.rows, before.style, before.background);
        // Has an effect only in the width and height cases, where the same bitmap comes back to
        // the cache at another size.
        target.setSize(after.width, after.height);
        cache.compose(target, after.g, after.rows, after.style, after.background);
        expectSameFrame(target, freshly(after), c.what);
        // Either kind of drawing is accepted for the second frame, but it must be exactly one.
        EXPECT_EQ(cache.renders() + cache.updates(), 2u) << c.what;
    }
}

// In these cases compose must still give the right picture, but without building a stack, so
// renders stays at 0. With spacing 40 and step 3, sub-step 20 means 60 pixels, more than one
// spacing. The 300-pixel spacing exceeds the 240-pixel frame, while its offset of 150 stays within
// one spacing.
TEST(ScrollFrameCache, AFrameTheStackCannotServeIsDrawnAfresh)
{
    const struct {
        const char* what;
        std::function<void(Frame&, ui::Bitmap&)> make;
    } cases[] = {
        {"an offset beyond one spacing", [](Frame& f, ui::Bitmap&) { f.g.subStep = 20; }},
        {"a negative offset", [](Frame& f, ui::Bitmap&) { f.g.subStep = -3; }},
        {"a spacing taller than the frame", [](Frame& f, ui::Bitmap&) { f.g.spacing = 300; f.g.subStep = 50; }},
        {"a pen mode that mixes with the old picture",
         [](Frame&, ui::Bitmap& b) {
             // Gives the mixing pen mode an old picture that is not uniform.
             b.Canvas().Brush.Color = kYellow;
             b.Canvas().FillRect(ui::Rect{0, 0, 100, 100});
             b.Canvas().Pen.Mode = ui::PenMode::NotXor;
         }},
    };
    for (const auto& c : cases) {
        Frame f = sampleFrame(false, true);
        f.g.subStep = 5;
        ui::Bitmap target = targetFor(f);
        c.make(f, target);
        // Copied after the case has prepared the target and before compose draws on it, because
        // with a mixing pen the result depends on the pixels already there.
        ui::Bitmap fresh = target;
        fillFrame(fresh, f.background);
        drawRows(fresh, f.g, f.rows, f.style);
        ScrollFrameCache cache;
        cache.compose(target, f.g, f.rows, f.style, f.background);
        expectSameFrame(target, fresh, c.what);
        EXPECT_EQ(cache.renders(), 0u) << c.what;
    }
}

TEST(ScrollFrameCache, TheStackIsTheFramePlusOneSpacingAndClearFreesIt)
{
    for (const bool vertical : {false, true}) {
        Frame f = sampleFrame(vertical, true);
        ScrollFrameCache cache;
        ui::Bitmap target = targetFor(f);
        cache.compose(target, f.g, f.rows, f.style, f.background);
        const std::size_t frame = static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height) * 4;
        // The spare strip lies along the direction of movement. For 320 by 240 at spacing 40,
        // horizontal writing adds 40 * 320 * 4 = 51200 bytes to the frame's 307200, vertical
        // writing 40 * 240 * 4 = 38400.
        const std::size_t spare = static_cast<std::size_t>(f.g.spacing) *
                                  static_cast<std::size_t>(vertical ? f.height : f.width) * 4;
        EXPECT_EQ(cache.heldBytes(), frame + spare) << vertical;
        cache.clear();
        EXPECT_EQ(cache.heldBytes(), 0u);
        // And it serves again afterwards.
        f.g.subStep = 3;
        cache.compose(target, f.g, f.rows, f.style, f.background);
        expectSameFrame(target, freshly(f), "after clear");
        // Clearing frees the picture but does not reset the counter, so the whole drawing needed
        // afterwards is the second.
        EXPECT_EQ(cache.renders(), 2u);
    }
}

} // namespace
} // namespace mirelo::caption
