#include "suite/caption/frameless_screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace mirelo::caption {
namespace {

TEST(FramelessScreen, MetricsFitTheWindowToTheFontAndTheStep)
{
    struct Case {
        int width, height, points, step;
        bool vertical, frameless;
        std::optional<ScrollMetrics> metrics;
    };
    const Case cases[] = {
        // 600 high, 30 points, step 2: 10 rows, 600 / 11 = 54, 27 steps.
        {640, 600, 30, 2, false, false, ScrollMetrics{10, 54, 27}},
        // Frameless, the row entering from below stands in the window too.
        {640, 600, 30, 2, false, true, ScrollMetrics{11, 54, 27}},
        // Step 4: 54 is no whole number of steps; 13 steps of 4.
        {640, 600, 30, 4, false, false, ScrollMetrics{10, 52, 13}},
        // A step beyond the spacing: one step a line.
        {640, 100, 30, 80, false, false, ScrollMetrics{1, 80, 1}},
        // Lower than two font sizes: no row, but the one entering.
        {640, 50, 30, 2, false, true, ScrollMetrics{1, 50, 25}},
        // Vertical: rows across the width, spacing the width over them; the
        // frameless screen adds no row.
        {640, 600, 30, 2, true, true, ScrollMetrics{10, 64, 32}},
        // Not one turned row in a window this narrow: nothing changes.
        {59, 600, 30, 2, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.points << "pt step " << c.step
                                        << (c.vertical ? " vertical" : "") << (c.frameless ? " frameless" : ""));
        EXPECT_EQ(framelessMetrics(c.width, c.height, c.points, c.step, c.vertical, c.frameless), c.metrics);
    }
    EXPECT_EQ(fontPointsOf(36), 36);
    EXPECT_EQ(fontPointsOf(-48), 36);
    EXPECT_EQ(fontPointsOf(0), 1);
}

TEST(FramelessScreen, ADraggedWindowCreepsTwoPixelsAwayFromTheCornerBand)
{
    struct Case {
        int x, y;
        Nudge n;
    };
    const Case cases[] = {
        {15, 15, {0, 0}}, {10, 20, {0, 0}}, {9, 15, {-2, 0}}, {21, 15, {2, 0}},
        {15, 9, {0, -2}}, {15, 21, {0, 2}}, {0, 300, {-2, 2}}, {-5, -5, {-2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(nudgeFor(c.x, c.y), c.n);
    }
}

TEST(FramelessScreen, AFixedSheetStaysOnTheImageAndThePointerGoesBackToItsCorner)
{
    // A 100 x 80 sheet on a 640 x 480 image.
    const SheetPlacement inside = fixedSheetAtPress(200, 100, 100, 80, 640, 480);
    EXPECT_EQ(inside.rect, (ui::Rect{200, 100, 300, 180}));
    EXPECT_TRUE(inside.pointerMoves.empty());

    const SheetPlacement right = fixedSheetAtPress(600, 100, 100, 80, 640, 480);
    EXPECT_EQ(right.rect, (ui::Rect{540, 100, 640, 180}));
    EXPECT_EQ(right.pointerMoves, (std::vector<ImagePoint>{{540, 100}}));

    const SheetPlacement corner = fixedSheetAtPress(600, 450, 100, 80, 640, 480);
    EXPECT_EQ(corner.rect, (ui::Rect{540, 400, 640, 480}));
    EXPECT_EQ(corner.pointerMoves, (std::vector<ImagePoint>{{540, 450}, {600, 400}}));

    // Dragged past the top-left: the corner stays at 0.
    const SheetPlacement up = fixedSheetOnDrag(-7, -3, 100, 80, 640, 480);
    EXPECT_EQ(up.rect.Left, 0);
    EXPECT_EQ(up.rect.Top, 0);
    EXPECT_EQ(up.pointerMoves, (std::vector<ImagePoint>{{0, -3}, {-7, 0}}));
    // Past the bottom-right: the sheet ends at the image's edges.
    const SheetPlacement down = fixedSheetOnDrag(620, 470, 100, 80, 640, 480);
    EXPECT_EQ(down.rect, (ui::Rect{540, 400, 640, 480}));
    EXPECT_EQ(down.pointerMoves, (std::vector<ImagePoint>{{540, 470}, {620, 400}}));
    // Whatever the drag, it never leaves the image.
    for (const int x : {-500, -1, 0, 300, 539, 541, 700, 5000})
        for (const int y : {-500, 0, 399, 401, 900}) {
            const ui::Rect r = fixedSheetOnDrag(x, y, 100, 80, 640, 480).rect;
            EXPECT_GE(r.Left, 0) << x << "," << y;
            EXPECT_GE(r.Top, 0) << x << "," << y;
            EXPECT_LE(r.Right, 640) << x << "," << y;
            EXPECT_LE(r.Bottom, 480) << x << "," << y;
        }
}

TEST(FramelessScreen, AFreeSheetSpansFromThePressCornerAndIsOrderedAtTheRelease)
{
    const ui::Rect pressed{300, 200, 300, 200};
    const SheetPlacement in = freeSheetOnDrag(pressed, 350, 260, 640, 480);
    EXPECT_EQ(in.rect, (ui::Rect{300, 200, 350, 260}));
    EXPECT_TRUE(in.pointerMoves.empty());
    const SheetPlacement out = freeSheetOnDrag(pressed, 700, -10, 640, 480);
    EXPECT_EQ(out.rect, (ui::Rect{300, 200, 640, 0}));
    EXPECT_EQ(out.pointerMoves, (std::vector<ImagePoint>{{640, 0}}));

    // Released up and to the left of the press: the corners swap.
    EXPECT_EQ(freeSheetAtRelease(pressed, 250, 150), (ui::Rect{250, 150, 300, 200}));
    EXPECT_EQ(freeSheetAtRelease(pressed, 350, 150), (ui::Rect{300, 150, 350, 200}));
    // Released where it was pressed: a sheet of no size.
    EXPECT_EQ(freeSheetAtRelease(pressed, 300, 200), (ui::Rect{300, 200, 300, 200}));
}

TEST(FramelessScreen, TheCursorCycleGoesArrowHandNoneArrow)
{
    ui::Cursor c = ui::Cursor::Default;
    const ui::Cursor expected[] = {ui::Cursor::HandPoint, ui::Cursor::None, ui::Cursor::Default, ui::Cursor::HandPoint};
    for (const ui::Cursor e : expected) {
        c = nextCursorOfCycle(c);
        EXPECT_EQ(c, e);
    }
}

} // namespace
} // namespace mirelo::caption
