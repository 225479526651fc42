// The parts' widths beside the word-processor buttons: the one rule the
// layout, the window's alignment and its resize all follow.
#include "suite/caption/input_area.h"

#include <gtest/gtest.h>

namespace mirelo::caption {
namespace {

TEST(InputAreaWidths, FollowTheInputterCountAndTheScreen)
{
    struct Case {
        int inputters;
        bool wordProcessor;
        int input;
        std::optional<int> monitor;
    };
    for (const Case& c : {Case{1, false, 590, std::nullopt}, Case{1, true, 565, std::nullopt},
                          Case{2, false, 640, 590}, Case{2, true, 640, 565},
                          // Display only: the hidden parts keep the two-inputter widths.
                          Case{0, false, 640, 590}}) {
        const InputAreaWidths w = inputAreaWidths(c.inputters, c.wordProcessor, 640);
        EXPECT_EQ(w.input, c.input) << c.inputters << " " << c.wordProcessor;
        EXPECT_EQ(w.monitor, c.monitor) << c.inputters << " " << c.wordProcessor;
    }
}

TEST(InputAreaWidths, AreTheLayoutsWidths)
{
    for (int inputters : {1, 2}) {
        for (bool wp : {false, true}) {
            const InputAreaLayout l = layoutInputArea(-16, 2, 3, inputters, wp, 700);
            const InputAreaWidths w = inputAreaWidths(inputters, wp, 700);
            EXPECT_EQ(l.inputWidth, w.input);
            if (inputters == 2) {
                EXPECT_EQ(l.monitorWidth, *w.monitor);
            }
        }
    }
}

} // namespace
} // namespace mirelo::caption
