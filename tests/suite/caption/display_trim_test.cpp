/*
 * Checks when a buffer is due for trimming, how many of its lines survive, and what text and line
 * count replace it.
 */
#include "suite/caption/display_trim.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelo::caption;

namespace {

TEST(DisplayTrimTest, ABufferIsTrimmedFromAThousandLinesOrTenThousandBytes)
{
    struct Case {
        int lines;
        std::size_t bytes;
        bool trimmed;
    };
    const Case cases[] = {
        {999, 9999, false}, {1000, 9999, true}, {999, 10000, true}, {0, 0, false}, {5000, 200000, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(needsTrim(c.lines, c.bytes), c.trimmed) << c.lines << " lines, " << c.bytes << " bytes";
}

TEST(DisplayTrimTest, ItKeepsTheRowsAndTheEnteringOneAtMostAHundred)
{
    // The result is the rows plus one, capped at 100 and at the lines present: 6 rows would keep
    // 7, but with 4 lines only 4 stay. Minus 5 rows give 0, not -4.
    EXPECT_EQ(trimKeptLines(6, 1000), 7);
    EXPECT_EQ(trimKeptLines(150, 1000), 100);
    EXPECT_EQ(trimKeptLines(99, 1000), 100);
    EXPECT_EQ(trimKeptLines(6, 4), 4);
    EXPECT_EQ(trimKeptLines(0, 1000), 1);
    EXPECT_EQ(trimKeptLines(-5, 1000), 0);
}

TEST(DisplayTrimTest, TheTrimmedTextIsTheMarkerTenEmptyLinesAndTheKeptLines)
{
    const std::vector<std::string> kept = {"a", "", "b"};
    std::string expected = mirelo::text::sj("継続保存") + "\r\n";
    for (int i = 0; i < 10; ++i)
        expected += "\r\n";
    expected += "a\r\n\r\nb\r\n";
    EXPECT_EQ(trimmedText(kept), expected);
    // One marker line, ten empty lines and 7 kept ones make 18.
    EXPECT_EQ(trimmedLineCount(7), 18);
}

} // namespace
