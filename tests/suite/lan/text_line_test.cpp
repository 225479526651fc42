/*
 * Pins the time text that can stand in front of a line from a LAN sender: how milliseconds become
 * a prefix, how a stamp is padded, and when a prefix is taken off again. The table tests print the
 * input that failed. The last test closes the loop by putting a prefix on and stripping it. A line
 * without a well-formed prefix must come through with its bytes unchanged.
 */
#include "suite/lan/text_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace mirelo::lan;
using mirelo::text::sj;

namespace {

TEST(TextLineTest, FormatTimeStampPadsFourFieldsAndRefusesEverythingElse)
{
    const std::string zero = "00:00:00:000";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"9:5:3:7", "09:05:03:007"},
        {"12:34:56:78", "12:34:56:078"},
        {"0:0:0:0", zero},
        {"23:59:59:999", "23:59:59:999"},
        // Longer fields stay as they are.
        {"123:4567:89:12345", "123:4567:89:12345"},
        {"", zero},
        // Three or five fields.
        {"12:34:56", zero},
        {"1:2:3:4:5", zero},
        {"1", zero},
        // A byte that is neither a digit nor ":".
        {"12:3a:56:789", zero},
        {"12:34:56:789 ", zero},
        {"-1:2:3:4", zero},
        {"ï¼:2:3:4", zero},
        // An empty field: leading, doubled or trailing ":".
        {":1:2:3", zero},
        {"1::2:3", zero},
        {"1:2:3:", zero},
        {":::", zero},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormatTimeStamp(in), out) << in;
}

TEST(TextLineTest, TimePrefixOfTheInputStartTime)
{
    // The milliseconds are spelt out as ((h * 60 + m) * 60 + s) * 1000 + ms. 09:05:03:007 is thus
    // 32703007, and 23:59:59:999 is the last value of a day.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00:00:000,"},
        {((9 * 60 + 5) * 60 + 3) * 1000 + 7, "09:05:03:007,"},
        {((23 * 60 + 59) * 60 + 59) * 1000 + 999, "23:59:59:999,"},
        {((12 * 60 + 34) * 60 + 56) * 1000 + 78, "12:34:56:078,"},
    };
    for (const auto& [ms, prefix] : cases) {
        EXPECT_EQ(timePrefix(ms), prefix) << ms;
        EXPECT_EQ(timePrefix(ms).size(), kTimePrefixBytes);
    }
    // timeOfDayText leaves its fields unpadded; 9:5:3:7 is the very input that FormatTimeStamp
    // pads to 09:05:03:007 above.
    EXPECT_EQ(timeOfDayText(((9 * 60 + 5) * 60 + 3) * 1000 + 7), "9:5:3:7");
}

TEST(TextLineTest, OnlyAWellFormedPrefixIsStripped)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12:34:56:789," + sj("字幕"), sj("字幕")},
        {"00:00:00:000,", ""},
        {"99:99:99:999,x", "x"}, // the shape is tested, not the clock
        // A sender whose switch is off: the line is shown whole.
        {"0123456789ABCDEF", "0123456789ABCDEF"},
        {sj("あいうえおかきくけこ"), sj("あいうえおかきくけこ")},
        {"short", "short"},
        {"", ""},
        // Near misses keep every byte.
        {"12:34:56:789", "12:34:56:789"},
        {"1:34:56:789,xy", "1:34:56:789,xy"},
        {"12:34:56:78,xyz", "12:34:56:78,xyz"},
        {"12:34:56:7890,x", "12:34:56:7890,x"},
        {"12:34:56:789;x", "12:34:56:789;x"},
        {"12-34-56-789,x", "12-34-56-789,x"},
        {"12:3a:56:789,x", "12:3a:56:789,x"},
        {sj("１２:34:56:789,x"), sj("１２:34:56:789,x")},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(stripTimePrefix(in), out) << in;
        // A strip that succeeds makes the line shorter, so in != out tells whether a prefix was
        // there.
        EXPECT_EQ(hasTimePrefix(in), in != out) << in;
    }
}

TEST(TextLineTest, PrefixedLineLosesExactlyItsPrefix)
{
    const std::string line = sj("時刻つきの行") + "$";
    EXPECT_EQ(stripTimePrefix(timePrefix(4711) + line), line);
    // An empty line is stood for by a token, and the strip must hand back that token, not an empty
    // string.
    EXPECT_EQ(stripTimePrefix(timePrefix(0) + emptyLineToken()), emptyLineToken());
}

} // namespace
