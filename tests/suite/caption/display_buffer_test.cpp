#include "suite/caption/display_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::caption {
namespace {

TEST(HistoryTest, PushDropsTheOldestAndPopsEmptyTheDeepestMovedEntry)
{
    LineHistoryEntries lines{};
    for (const char* t : {"1", "2", "3", "4", "5", "6"})
        pushHistory(lines, std::string(t));
    EXPECT_EQ(lines, (LineHistoryEntries{"6", "5", "4", "3", "2"}));
    popHistory(lines);
    EXPECT_EQ(lines, (LineHistoryEntries{"5", "4", "3", "2", ""}));

    // The length history's pop moves only its five newest entries.
    LengthHistoryEntries lengths{};
    for (int i = 1; i <= 15; ++i)
        pushHistory(lengths, i);
    popHistory(lengths, kLengthHistoryPopDepth);
    EXPECT_EQ(lengths, (LengthHistoryEntries{14, 13, 12, 11, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(AppendStep, ANewLineBringsItsLineBreakAJoinedTextOnlyItself)
{
    const struct {
        const char* text;
        bool joinNonEmpty;
        int lines;
        bool join;
        std::size_t growth;
    } cases[] = {
        {"abc", false, 21, false, 5},
        {"", false, 21, false, 2},
        {"abc", true, 21, true, 3},
        {"", true, 21, false, 2}, // an empty text starts the next line
        {"abc", true, 0, false, 5}, // nothing to join to
    };
    for (const auto& c : cases) {
        const AppendStep step = appendStep(c.text, c.joinNonEmpty, c.lines);
        EXPECT_EQ(step.join, c.join) << c.text << c.joinNonEmpty << c.lines;
        EXPECT_EQ(step.growth, c.growth) << c.text << c.joinNonEmpty << c.lines;
    }
}

TEST(DisplayBufferHistories, EachRecordedChangeIsTheGrowthSinceTheLastRecord)
{
    DisplayBuffer b;
    b.resetHistories(100);
    b.recordChange(107);
    b.recordChange(109);
    EXPECT_EQ(b.AppendLengthHistory[0], 2);
    EXPECT_EQ(b.AppendLengthHistory[1], 7);
    // An undo's cut, while paused, is not recorded; the next record takes
    // everything since the last one.
    b.LengthHistoryPaused = true;
    b.recordChange(102);
    EXPECT_EQ(b.AppendLengthHistory[0], 2);
    b.LengthHistoryPaused = false;
    b.recordChange(105);
    EXPECT_EQ(b.AppendLengthHistory[0], -4);
    EXPECT_EQ(b.PreviousTextLength, 105);

    b.pushLine("a");
    b.pushLine("b");
    b.popNewest();
    EXPECT_EQ(b.LineHistory[0], "a");
    EXPECT_EQ(b.AppendLengthHistory[0], 2);

    b.LengthHistoryPaused = true;
    b.resetHistories(40);
    EXPECT_EQ(b.LineHistory, LineHistoryEntries{});
    EXPECT_EQ(b.AppendLengthHistory, LengthHistoryEntries{});
    EXPECT_EQ(b.PreviousTextLength, 40);
    EXPECT_FALSE(b.LengthHistoryPaused);
}

} // namespace
} // namespace mirelo::caption
