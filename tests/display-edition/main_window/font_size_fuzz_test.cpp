// A display font size from a settings file is any int: the settings fuzz
// target found the layout's and the input part's pixel arithmetic
// overflowing on one (a size past about 22 million points wrapped round).
#include "fixtures.h"

#include "suite/caption/input_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelo::testing {
namespace {

TEST_F(SettledDisplay, EveryIntFontSizeGivesALayoutPixelHeightThatGrowsWithIt)
{
    struct Case {
        int size;
        int pixels;
    };
    for (const Case& c : {Case{36, 48}, Case{-40, 40}, Case{30000000, 40000000}, Case{INT_MAX, INT_MAX},
                          Case{INT_MIN, INT_MAX}}) {
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = c.size;
        w().RichEdit2->setFont(f);
        EXPECT_EQ(display::displayFontPixelHeight(w()), c.pixels) << c.size;
    }
    EXPECT_EQ(caption::fontHeightOf(9), -12);
    EXPECT_EQ(caption::fontHeightOf(-7), -7);
    EXPECT_EQ(caption::fontHeightOf(30000000), -40000000);
    EXPECT_EQ(caption::fontHeightOf(INT_MAX), -INT_MAX);
}

} // namespace
} // namespace mirelo::testing
