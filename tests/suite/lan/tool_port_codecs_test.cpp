// The ruby pair and the pen stroke as they go over their ports.
#include "suite/lan/pen_stroke.h"
#include "suite/lan/ruby_pair.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::lan {
namespace {

using text::sj;

// The base runs up to the first comma and the reading up to the second; what follows is dropped,
// so "a,b,c" gives a and b. Without a comma the whole text is the base. No input is a fault here:
// an empty text gives two empty parts.
TEST(RubyPair, SplitsAtTheFirstCommaAndEndsTheReadingAtTheSecond)
{
    struct Case {
        std::string text, base, reading;
    };
    const Case cases[] = {
        {sj("入力部,にゅうりょくぶ"), sj("入力部"), sj("にゅうりょくぶ")},
        {sj("入力部"), sj("入力部"), ""},
        {sj(",よみ"), "", sj("よみ")},
        {"a,b,c", "a", "b"},
        {"a,", "a", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RubyPair p = decodeRubyPair(c.text);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.reading, c.reading);
    }
    EXPECT_EQ(encodeRubyPair(sj("入力部"), sj("よみ")), sj("入力部,よみ"));
}

// The check belongs to the sender because decodeRubyPair can't tell a comma inside a part from the
// separator: a base "a,b" would arrive as base a and reading b.
TEST(RubyPair, TheSenderRefusesCommasAndBackquotesButNotTrailBytes)
{
    EXPECT_EQ(rubyPartFault(sj("入力部")), RubyPartFault::None);
    EXPECT_EQ(rubyPartFault("a,b"), RubyPartFault::Comma);
    // A comma after a lead byte still splits the pair at every receiver.
    EXPECT_EQ(rubyPartFault("\x81,"), RubyPartFault::Comma);
    EXPECT_EQ(rubyPartFault("a`r"), RubyPartFault::Backquote);
    EXPECT_EQ(rubyPartFault("a\r\nb"), RubyPartFault::LineBreak);
    // The length 3 is given because a std::string built from the bare literal would end at the
    // NUL. A NUL is reported as a line break.
    EXPECT_EQ(rubyPartFault(std::string("a\0b", 3)), RubyPartFault::LineBreak);
    // チ is 83 60: its second byte is no backquote.
    EXPECT_EQ(rubyPartFault(sj("チーズ")), RubyPartFault::None);
}

TEST(PenStroke, ALineIsPositiveAndAMoveNegative)
{
    // The number is x * 10000 + y, so y fills the last four digits: 120 * 10000 + 45 = 1200045.
    // The sign tells a drawn line from a move.
    EXPECT_EQ(encodePenStroke({120, 45, true}), "1200045");
    EXPECT_EQ(encodePenStroke({120, 45, false}), "-1200045");
    EXPECT_EQ(encodePenStroke({9998, 9998, true}), "99989998");
    // Both coordinates run from 1 to 9998. As x is at least 1, the number is never 0, which could
    // not carry a sign.
    EXPECT_TRUE(penStepInRange(1, 9998));
    EXPECT_FALSE(penStepInRange(0, 5));
    EXPECT_FALSE(penStepInRange(5, 9999));
}

// Decoding splits the size of the number by 10000: 300020 gives 30 and 20, and the minus makes it
// a move. Text that is no 64-bit integer is NotANumber; a number with a coordinate outside its
// range is OutOfRange. A leading plus is taken, a leading space is not, and reading ends at a NUL.
TEST(PenStroke, ReadsSixtyFourBitsAndDropsWhatIsNoStep)
{
    struct Case {
        std::string text;
        PenStrokeFault fault;
        PenStep step;
    };
    // The smallest 64-bit value has no positive counterpart, so simply negating it would overflow;
    // it still has to end as OutOfRange.
    const Case cases[] = {
        {"1200045", PenStrokeFault::None, {120, 45, true}},
        {"-300020", PenStrokeFault::None, {30, 20, false}},
        {std::string("3000100\0junk", 12), PenStrokeFault::None, {300, 100, true}},
        {"+10001", PenStrokeFault::None, {1, 1, true}},
        {"0", PenStrokeFault::OutOfRange, {}},
        {"-0", PenStrokeFault::OutOfRange, {}},
        {"1200000", PenStrokeFault::OutOfRange, {}},  // y 0
        {"9999", PenStrokeFault::OutOfRange, {}},     // x 0
        {"99999999", PenStrokeFault::OutOfRange, {}}, // x and y 9999
        // Beyond 32 bits, as a 32-bit read would wrap into a stroke.
        {"4295067296", PenStrokeFault::OutOfRange, {}},
        {"9223372036854775807", PenStrokeFault::OutOfRange, {}},
        {"-9223372036854775808", PenStrokeFault::OutOfRange, {}},
        {"9223372036854775808", PenStrokeFault::NotANumber, {}},
        {"", PenStrokeFault::NotANumber, {}},
        {"-", PenStrokeFault::NotANumber, {}},
        {"12a", PenStrokeFault::NotANumber, {}},
        {" 120045", PenStrokeFault::NotANumber, {}},
        {"0x10", PenStrokeFault::NotANumber, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PenStrokeRead r = decodePenStroke(c.text);
        EXPECT_EQ(r.fault, c.fault);
        // On a fault the table's step is only a filler and isn't compared.
        if (c.fault == PenStrokeFault::None) {
            EXPECT_EQ(r.step, c.step);
        }
    }
}

} // namespace
} // namespace mirelo::lan
