#include "suite/caption/input_area.h"

#include <gtest/gtest.h>

namespace mirelo::caption {
namespace {

TEST(InputArea, RowHeightIsTheIntegerPartOfTheFontHeightInPointsPlusFour)
{
    struct Case {
        int size; // as the font layer holds it: points, or minus pixels
        int fontHeight;
        int row;
    };
    const Case cases[] = {
        {12, -16, 25},  // 21.33 -> 21
        {11, -15, 24},  // 20
        {36, -48, 68},  // 64
        {9, -12, 20},   // 16
        {-13, -13, 21}, // a pixel height as it is: 17.33 -> 17
        {0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(fontHeightOf(c.size), c.fontHeight);
        EXPECT_EQ(inputRowHeight(c.fontHeight), c.row);
    }
}

TEST(InputArea, TwoInputtersStackTheMonitorPartOverTheInputPart)
{
    // A 12-point input font, one row each.
    const InputAreaLayout l = layoutInputArea(fontHeightOf(12), 1, 1, 2, false, 636);
    EXPECT_EQ(l.rowHeight, 25);
    EXPECT_EQ(l.panelHeight, 53);
    EXPECT_EQ(l.inputTop, 28);
    EXPECT_EQ(l.buttonHeight, 28);
    EXPECT_EQ(l.inputHeight, 25);
    EXPECT_EQ(l.monitorHeight, 25);
    EXPECT_EQ(l.inputLeft, 0);
    EXPECT_EQ(l.inputWidth, 636);
    EXPECT_EQ(l.monitorWidth, 586);
    EXPECT_TRUE(l.panelShown && l.monitorShown);
    EXPECT_FALSE(l.keyBoxShown);
    // The word-processor screen leaves room for "送".
    EXPECT_EQ(layoutInputArea(fontHeightOf(12), 1, 1, 2, true, 636).monitorWidth, 561);

    // No monitor rows: a monitor part of no height, the input part at the
    // margin, buttons as high as the margin.
    const InputAreaLayout none = layoutInputArea(fontHeightOf(12), 0, 1, 2, false, 636);
    EXPECT_EQ(none.monitorHeight, 0);
    EXPECT_EQ(none.inputTop, 3);
    EXPECT_EQ(none.buttonHeight, 3);
    EXPECT_EQ(none.panelHeight, 28);

    // Two and three rows.
    const InputAreaLayout more = layoutInputArea(fontHeightOf(12), 2, 3, 2, false, 636);
    EXPECT_EQ(more.panelHeight, 25 * 5 + 3);
    EXPECT_EQ(more.inputTop, 53);
    EXPECT_EQ(more.inputHeight, 75);
}

TEST(InputArea, OneInputterAndDisplayOnly)
{
    const InputAreaLayout one = layoutInputArea(fontHeightOf(12), 4, 2, 1, false, 636);
    EXPECT_TRUE(one.panelShown);
    EXPECT_FALSE(one.monitorShown);
    EXPECT_EQ(one.panelHeight, 53);
    EXPECT_EQ(one.buttonHeight, 53);
    EXPECT_EQ(one.inputTop, 3);
    EXPECT_EQ(one.inputLeft, 50);
    EXPECT_EQ(one.inputWidth, 586);
    const InputAreaLayout wp = layoutInputArea(fontHeightOf(12), 4, 2, 1, true, 636);
    EXPECT_EQ(wp.inputLeft, 75);
    EXPECT_EQ(wp.inputWidth, 561);

    // Nobody types: the key box instead of the panel, the buttons as they
    // were. A count from outside that is neither 1 nor 2 is the same.
    for (const int count : {0, 3, -1}) {
        SCOPED_TRACE(count);
        const InputAreaLayout l = layoutInputArea(fontHeightOf(12), 1, 1, count, false, 636);
        EXPECT_FALSE(l.panelShown);
        EXPECT_TRUE(l.keyBoxShown);
        EXPECT_FALSE(l.buttonHeight);
    }
}

TEST(InputArea, RowCountsOutsideTheirRangeGiveNoNegativeOrOverflowingHeight)
{
    const InputAreaLayout l = layoutInputArea(fontHeightOf(12), -5, 2000000000, 2, false, 636);
    EXPECT_EQ(l.monitorHeight, 0);
    EXPECT_EQ(l.inputHeight, 25 * kMaxInputRows);
    EXPECT_EQ(l.panelHeight, 25 * kMaxInputRows + 3);
}

} // namespace
} // namespace mirelo::caption
