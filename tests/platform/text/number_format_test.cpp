/*
 * Pins down how doubles are written as text and which typed texts are read back as numbers, with a
 * ConvertError for those refused.
 */
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::text {
namespace {

TEST(FloatToStr, WritesTheGeneralFormatOfFifteenDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to fifteen digits hides binary noise: 0.1 + 0.2 gives 0.3. A sixteen-digit whole
    // number no longer fits and takes an exponent, while 0.00001 still stays plain.
    const std::vector<Case> cases = {
        {1.5, "1.5"},
        {-12, "-12"},
        {0, "0"},
        {-0.0, "0"},
        {(915 - 900) * 0.1, "1.5"},
        {(780 - 900) * 0.1, "-12"},
        {(1810 - 900) * 0.1, "91"},
        {(1 - 900) * 0.1, "-89.9"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001234, "1.234E-6"},
        {2.5e-300, "2.5E-300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToStr(c.value), c.text) << c.text;
}

TEST(StrToFloat, ReadsTypedFractionsAndRefusesTheRest)
{
    EXPECT_DOUBLE_EQ(strToFloat("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(strToFloat(" -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(strToFloat("+3"), 3);
    EXPECT_DOUBLE_EQ(strToFloat("1e3"), 1000);
    EXPECT_DOUBLE_EQ(strToFloat(".5"), 0.5);
    // A number must fill the text apart from blanks around it, and 1e400 is refused because it
    // exceeds a double's range.
    for (const char* bad : {"", "-", " ", "1,5", "1.5.", "e3", "1e", "abc", "1e400", "0x10"})
        EXPECT_THROW(strToFloat(bad), ConvertError) << bad;
}

} // namespace
} // namespace mirelo::text
