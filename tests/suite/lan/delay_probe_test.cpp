/*
 * Checks the arithmetic of a delay probe. A sender's second and millisecond become one clock value
 * from 0 to 59999, which travels as digits and is parsed back; the difference of two such values
 * gives a round trip, and that gives a level. The reported delay has its own, looser parser.
 */
#include "suite/lan/delay_probe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace mirelo::lan;

namespace {

TEST(DelayProbeTest, AProbeIsAClockOfTheMinuteInPlainDigits)
{
    EXPECT_EQ(probeClock(59, 950), 59950);
    EXPECT_EQ(probeClock(0, 30), 30);
    // Stricter than the report parser below: "$10" is refused here, while "$C8" is read there as
    // hexadecimal 200. 59999 is the last value of a minute, so 60000 fails.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"0", 0},         {"59950", 59950}, {"59999", 59999}, {"00030", 30},
        {"60000", {}},    {"123456", {}},   {"-1", {}},       {"+5", {}},
        {"$10", {}},      {" 12", {}},      {"12 ", {}},      {"", {}},
        {"1e3", {}},      {"0x10", {}},     {"９", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseProbeClock(text), expected) << text;
}

TEST(DelayProbeTest, TheRoundTripAddsTheMinuteBackWhenItTurned)
{
    // 30 - 59950 is -59920, and the 60000 ms of a minute bring it to 80.
    EXPECT_EQ(delayOf(59950, 30), 80);
    EXPECT_EQ(delayOf(1000, 1080), 80);
    EXPECT_EQ(delayOf(30, 30), 0);
    // One millisecond backwards cannot be told from a turned minute: -1 + 60000 = 59999.
    EXPECT_EQ(delayOf(30, 29), 59999);
}

TEST(DelayProbeTest, LevelsChangeAtOneAndTwoHundredMilliseconds)
{
    const std::pair<int, DelayLevel> cases[] = {
        {0, DelayLevel::Normal},   {99, DelayLevel::Normal},   {100, DelayLevel::Slow},
        {199, DelayLevel::Slow},   {200, DelayLevel::TooSlow}, {59999, DelayLevel::TooSlow},
        {-5, DelayLevel::Normal},
    };
    for (const auto& [ms, level] : cases)
        EXPECT_EQ(delayLevel(ms), level) << ms;
}

TEST(DelayProbeTest, AReportIsAnyIntegerTheClassLibraryReads)
{
    EXPECT_EQ(parseDelayReport("80"), 80);
    EXPECT_EQ(parseDelayReport("-3"), -3);
    EXPECT_EQ(parseDelayReport("$C8"), 200);
    for (const char* bad : {"", "abc", "80ms", " 80", "99999999999", "time out"})
        EXPECT_FALSE(parseDelayReport(bad)) << bad;
}

} // namespace
