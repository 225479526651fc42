/*
 * Checks the rules that keep a caption log in bounds: dropping head lines, deciding when a check
 * is due, how many lines stay, and the time between checks. The rules depend on their arguments
 * alone, so the tests call them directly with values around each limit.
 */
#include "suite/logs/caption_log.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::logs {
namespace {

using text::sj;

TEST(CaptionLogRules, StripLogHeadLooksAtTheFirst22LinesOnly)
{
    // Padding to 20 lines puts "a" at index 20, so the same head line stands on both sides of the
    // limit: index 21 goes, index 22 stays.
    std::vector<Bytes> lines = {FreshLogHead()};
    lines.resize(20);
    lines.push_back("a");
    lines.push_back(ContinuedLogHead()); // index 21: still a head line
    lines.push_back(ContinuedLogHead()); // index 22: kept
    lines.push_back("");                 // kept
    lines.push_back("b");
    EXPECT_EQ(StripLogHead(lines), (std::vector<Bytes>{"a", ContinuedLogHead(), "", "b"}));
    EXPECT_TRUE(StripLogHead(std::vector<Bytes>(20)).empty());
    EXPECT_EQ(StripLogHead({sj("文先頭"), " "}), (std::vector<Bytes>{sj("文先頭"), " "})) << "the head exactly";
}

TEST(CaptionLogRules, CheckIsDueByLinesFirstThenBySize)
{
    // The size limit of 30 means 30000 bytes, and reaching a limit is enough.
    const struct {
        int lines;
        std::size_t bytes;
        bool due;
    } cases[] = {{999, 29999, false}, {1000, 0, true}, {999, 30000, true}, {0, 29999, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LogCheckDue(c.lines, 1000, [&] { return c.bytes; }, 30), c.due) << c.lines << " " << c.bytes;
    // Once the line count decides, the size callback must not run.
    bool measured = false;
    LogCheckDue(1000, 1000, [&] { measured = true; return std::size_t{0}; }, 30);
    EXPECT_FALSE(measured);
}

TEST(CaptionLogRules, KeptLinesTakeInTheLinesThatCameDuringAnEncipheredSave)
{
    // Ten lines is the base. An enciphered save adds those that came meanwhile: 407 - 400 = 7
    // gives 17.
    EXPECT_EQ(KeptLineCount(false, 500, 400), 10);
    EXPECT_EQ(KeptLineCount(true, 400, 400), 10);
    EXPECT_EQ(KeptLineCount(true, 407, 400), 17);
    EXPECT_EQ(KeptLineCount(true, 300, 400), 10) << "a buffer that shrank";
}

TEST(CaptionLogRules, CheckIntervalByMinutes)
{
    // A minute is 60000 ms. 1000000 minutes would overflow an int, so the result is held at its
    // maximum.
    const struct {
        int minutes, ms;
    } cases[] = {{0, 0}, {-3, 0}, {5, 300000}, {10, 600000}, {1000000, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckIntervalMs(c.minutes), c.ms) << c.minutes;
}

} // namespace
} // namespace mirelo::logs
