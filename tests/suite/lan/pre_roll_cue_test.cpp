// The pre-roll cue's line number as the cue port carries it.
#include "suite/lan/pre_roll_cue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelo::lan {
namespace {

TEST(PreRollCue, GivesADecimalLineNumberOrNothing)
{
    struct Case {
        std::string text;
        std::optional<int> line;
    };
    // A sign is allowed, but blanks and hexadecimal forms are not. A NUL ends the number, and the
    // explicit length 7 keeps the bytes after it in the string. 2147483648 is one above the
    // largest 32-bit int and gives nothing.
    const Case cases[] = {
        {"5", 5},
        {"0", 0},
        {"-1", -1},
        {"+7", 7},
        {std::string("12\0junk", 7), 12},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"5 ", std::nullopt},
        {" 5", std::nullopt},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseLineCue(c.text), c.line) << c.text;
}

} // namespace
} // namespace mirelo::lan
