// Font sizes from settings files are any int: found by the settings fuzz
// target, a size past about 22 million points wrapped round in the pixel
// arithmetic and came out as a 1-pixel font.
#include "platform/ui/controls.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelo::ui {
namespace {

TEST(FontSize, EveryIntSizeGivesAPixelSizeThatGrowsWithIt)
{
    struct Case {
        int size;
        int pixels;
    };
    for (const Case& c : {Case{9, 12}, Case{-40, 40}, Case{0, 1}, Case{30000000, 40000000},
                          Case{990099999, 1320133332}, Case{INT_MAX, INT_MAX}, Case{INT_MIN, INT_MAX}}) {
        FontSpec f;
        f.Size = c.size;
        EXPECT_EQ(toQFont(f).pixelSize(), c.pixels) << c.size;
    }
}

} // namespace
} // namespace mirelo::ui
