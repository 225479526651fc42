#include "suite/slides/time_texts.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using Kind = TimeTextRead::Kind;

TEST(ParseTimeText, ReadsTimesOfDayWithOrWithoutLeadingZeros)
{
    struct Case {
        const char* text;
        std::int32_t ms;
    };
    const std::vector<Case> cases = {
        {"1:2:3:4", ((1 * 60 + 2) * 60 + 3) * 1000 + 4},
        {"01:02:03:004", ((1 * 60 + 2) * 60 + 3) * 1000 + 4},
        {"23:59:59:999", kDayMs - 1},
        {"00:00:00:000", 0},
        {"00:00:00:001", 1}, // one millisecond, not a failure
        {"0000000010:0:0:0", 36000000},
        {"0:0:0:00000000000000000000001", 1}, // leading zeros are no digits too many
    };
    for (const Case& c : cases) {
        const TimeTextRead r = ParseTimeText(c.text);
        EXPECT_EQ(r.kind, Kind::Time) << c.text;
        EXPECT_EQ(r.ms, c.ms) << c.text;
    }
}

TEST(ParseTimeText, TellsEmptyMalformedAndOutOfRangeApart)
{
    struct Case {
        std::string text;
        Kind kind;
    };
    const std::vector<Case> cases = {
        {"", Kind::Empty},
        {"24:00:00:000", Kind::OutOfRange},
        {"12:60:00:000", Kind::OutOfRange},
        {"12:00:60:000", Kind::OutOfRange},
        {"12:00:00:1000", Kind::OutOfRange},
        // More digits than a 32-bit number holds: no time, and no overflow.
        {"99999999999999999999:0:0:0", Kind::OutOfRange},
        {"12:00:00", Kind::Malformed},
        {"12::00:000", Kind::Malformed},
        {"12:00:00:000:", Kind::Malformed},
        {":12:00:00:000", Kind::Malformed},
        {" 12:00:00:000", Kind::Malformed},
        {"12:00:00:000:0", Kind::Malformed},
        {"-1:00:00:000", Kind::Malformed},
        {"+1:00:00:000", Kind::Malformed},
        {text::sj("１") + ":00:00:000", Kind::Malformed},
        {":", Kind::Malformed},
        {std::string("1:2:3:4\0", 8), Kind::Malformed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTimeText(c.text).kind, c.kind) << c.text;
}

TEST(ParseTimeText, MalformedMessageCarriesTheText)
{
    EXPECT_EQ(malformedTimeMessage("12:00:00"), text::sj("時間指定がまちがっている。 :  12:00:00"));
}

TEST(FormatTimeText, PadsHoursMinutesSecondsToTwoAndMillisecondsToThree)
{
    EXPECT_EQ(FormatTimeText(1, 2, 3, 4), "01:02:03:004");
    EXPECT_EQ(FormatTimeText(12, 34, 56, 789), "12:34:56:789");
    EXPECT_EQ(FormatTimeText(0, 0, 0, 50), "00:00:00:050");
    EXPECT_EQ(FormatTimeText(123, 0, 0, 0), "123:00:00:000");
    EXPECT_EQ(FormatTimeText(65535, 65535, 65535, 65535), "65535:65535:65535:65535");
}

TEST(FormatTimeText, OfATimeOfDayReadsBackAsIt)
{
    for (const std::int32_t ms : {0, 1, 999, 59999, 3600000, 45296789, kDayMs - 1}) {
        const std::string text = FormatTimeText(ms);
        EXPECT_EQ(text.size(), 12u) << text;
        const TimeTextRead r = ParseTimeText(text);
        ASSERT_TRUE(r.isTime()) << text;
        EXPECT_EQ(r.ms, ms);
    }
    EXPECT_EQ(FormatTimeText(45296789), "12:34:56:789");
}

TEST(AddToTimeText, WrapsToZeroBeyondItsHighestTimeAndBelowZero)
{
    struct Case {
        const char* text;
        std::int64_t delta;
        std::int32_t highest;
        const char* want; // nullptr: no time, nothing to write
    } cases[] = {
        {"23:59:30:000", 60000, kDayMs, "00:00:00:000"},
        {"23:59:00:000", 60000, kDayMs, "24:00:00:000"},
        {"23:59:00:000", 60000, kDayMs - 1, "00:00:00:000"},
        {"00:00:00:500", -1000, kDayMs, "00:00:00:000"},
        {"00:00:01:000", 699, kDayMs, "00:00:01:699"},
        {"1:2:3:4", 3600000, kDayMs, "02:02:03:004"},
        {"00:00:00:000", -9000000000000LL, kDayMs, "00:00:00:000"},
        {"00:00:00:000", 9000000000000LL, kDayMs, "00:00:00:000"},
        {"00:0a:00:000", 1000, kDayMs, nullptr},
        {"24:00:00:000", 1000, kDayMs, nullptr},
        {"", 1000, kDayMs, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> got = addToTimeText(c.text, c.delta, c.highest);
        if (c.want == nullptr)
            EXPECT_FALSE(got) << c.text;
        else
            EXPECT_EQ(got.value_or("none"), c.want) << c.text << " " << c.delta;
    }
}

TEST(DurationMsFromText, IsTheSinglePrecisionNumberTimesAThousandTruncated)
{
    EXPECT_EQ(durationMsFromText("0.7"), 699);
    EXPECT_EQ(durationMsFromText("1.00"), 1000);
    EXPECT_EQ(durationMsFromText("-2.5"), -2500);
    EXPECT_EQ(durationMsFromText("1e300"), 10000000000LL);
    EXPECT_THROW(durationMsFromText("abc"), text::ConvertError);
    EXPECT_THROW(durationMsFromText(""), text::ConvertError);
}

} // namespace
} // namespace mirelo::slides
