// The karaoke line's moves and character karaoke's columns: the bounds the
// steps keep to at the screen's bottom and top line, and the column
// arithmetic with a maximum of 0.
#include "suite/caption/karaoke_wipe.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelo::caption {
namespace {

// A screen of rows 0 to 6 showing lines 24 to 30: shownLine 30, top line 24.
constexpr int kShown = 30;
constexpr int kTop = 24;

TEST(KaraokeSteps, KeepToTheBottomAndTopLinesAsTheSliderAndTheStepsDo)
{
    struct Case {
        int line;
        int atSliderEnd, afterNextStep, back;
    };
    const Case cases[] = {
        {27, 28, 28, 26},
        // At the bottom line the slider's end stays there; a step goes one
        // past it, where every row is done.
        {kShown, kShown, kShown + 1, kShown - 1},
        {kShown + 1, kShown, kShown, kShown},
        // At the top line a step back goes one above it, where nothing is
        // coloured; from there it comes back.
        {kTop, kTop + 1, kTop + 1, kTop - 1},
        {kTop - 1, kTop, kTop, kTop},
        {kTop - 5, kTop - 4, kTop - 4, kTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(karaokeLineAtSliderEnd(c.line, kShown), c.atSliderEnd);
        EXPECT_EQ(karaokeLineAfterNextStep(c.line, kShown), c.afterNextStep);
        EXPECT_EQ(karaokeLineBack(c.line, kTop), c.back);
    }
}

TEST(KaraokeColumns, TurnTheSliderIntoColumnsAndColumnsIntoSliderSteps)
{
    EXPECT_EQ(charKaraokeColumns(50, 20), 10);
    EXPECT_EQ(charKaraokeColumns(33, 20), 6);
    EXPECT_EQ(charKaraokeColumns(100, 20), 20);
    EXPECT_EQ(charKaraokeColumns(1, 20), 0);
    EXPECT_EQ(charKaraokeColumnStep(1, 20), 5);
    EXPECT_EQ(charKaraokeColumnStep(1, 30), 3);
    EXPECT_EQ(charKaraokeColumnStep(2, 1000), 0);
    // No maximum: nothing coloured, and the keys move nothing instead of
    // dividing by it.
    for (int maximum : {0, -5}) {
        EXPECT_EQ(charKaraokeColumns(50, maximum), 0);
        EXPECT_EQ(charKaraokeColumnStep(1, maximum), 0);
    }
    // Boxes may hold any 32-bit number.
    EXPECT_EQ(charKaraokeColumnStep(INT_MAX, 1), 1 << 30);
    EXPECT_EQ(charKaraokeColumns(100, INT_MAX), 1 << 30);
}

} // namespace
} // namespace mirelo::caption
