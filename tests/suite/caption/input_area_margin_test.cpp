// The margin of the input area (the slide markers' height): what it adds to
// the panel, the buttons and the input part's top in each layout, and the
// margins a settings file may hold that no layout can take.
#include "suite/caption/input_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelo::caption {
namespace {

TEST(InputAreaMargin, TheMarginGoesIntoThePanelTheButtonsAndTheInputPartsTop)
{
    // A 12-point input font: rows of 25 pixels; two monitor rows, one
    // input row.
    struct Case {
        int inputters;
        int margin;
        int kept;
        int panel, buttons, inputTop;
    };
    const Case cases[] = {
        {2, 3, 3, 75 + 3, 50 + 3, 50 + 3},
        {2, 10, 10, 75 + 10, 50 + 10, 50 + 10},
        {2, 0, 0, 75, 50, 50},
        {1, 3, 3, 25 + 3, 25 + 3, 3},
        {1, 12, 12, 25 + 12, 25 + 12, 12},
        // Beyond what a layout takes: never shorter than no margin, never
        // near int's end.
        {2, -7, 0, 75, 50, 50},
        {1, INT_MAX, kMaxInputAreaMargin, 25 + kMaxInputAreaMargin, 25 + kMaxInputAreaMargin, kMaxInputAreaMargin},
        {1, INT_MIN, 0, 25, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputters << " inputters, margin " << c.margin);
        const InputAreaLayout l = layoutInputArea(fontHeightOf(12), 2, 1, c.inputters, false, 636, c.margin);
        EXPECT_EQ(l.margin, c.kept);
        EXPECT_EQ(l.panelHeight, c.panel);
        EXPECT_EQ(l.buttonHeight, c.buttons);
        EXPECT_EQ(l.inputTop, c.inputTop);
        // The rows themselves never change with the margin.
        EXPECT_EQ(l.inputHeight, 25);
        EXPECT_EQ(l.monitorHeight, 50);
    }
    // Display only: no panel, the buttons as they were, whatever the margin.
    const InputAreaLayout none = layoutInputArea(fontHeightOf(12), 2, 1, 0, false, 636, 40);
    EXPECT_FALSE(none.panelShown);
    EXPECT_FALSE(none.buttonHeight.has_value());
    // Without a margin given, the default one.
    EXPECT_EQ(layoutInputArea(fontHeightOf(12), 2, 1, 2, false, 636).margin, kInputAreaMargin);
}

} // namespace
} // namespace mirelo::caption
