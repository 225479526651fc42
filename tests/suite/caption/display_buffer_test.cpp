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

TEST(OldestLinesToDrop, WholeLinesGoUntilTheGrowthAndTheRoomFit)
{
    // Lines of 10 bytes with their line breaks, in a box of 40.
    const std::string text = "aaaaaaaa\r\nbbbbbbbb\r\ncccccccc\r\ndddddd\r\n"; // 38 bytes
    const struct {
        std::size_t growth, room, cut;
    } cases[] = {
        {2, 0, 0},   // fits exactly
        {3, 0, 10},  // one byte over: the first line goes
        {5, 10, 20}, // and room for 10 more: two lines
        {5, 13, 20}, // 16 bytes needed: a line is never cut, so 20 go
        {5, 21, 30},
        {5, 30, 38}, // the last line too
        {50, 0, 38},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oldestLinesToDrop(text, c.growth, 40, c.room), c.cut) << c.growth << "+" << c.room;
    // The break may be the need itself or lie one byte past it.
    EXPECT_EQ(oldestLinesToDrop("ab\r\ncd\r\n", 1, 8, 0), 4u);
    EXPECT_EQ(oldestLinesToDrop("ab\r\ncd\r\n", 4, 8, 0), 4u);
    EXPECT_EQ(oldestLinesToDrop("ab\r\ncd\r\n", 5, 8, 0), 8u);
    EXPECT_EQ(oldestLinesToDrop("no line break", 5, 10, 0), 13u);
}

// A box whose text length the tracker follows, and how often the tracker
// had to measure it.
struct TrackedBox {
    std::size_t text = 0;
    int measured = 0;
    TextLength length;
    std::size_t get()
    {
        return length.get([this] {
            ++measured;
            return text;
        });
    }
    void append(long long growth)
    {
        length.expect(growth);
        text = static_cast<std::size_t>(static_cast<long long>(text) + growth);
        length.changed();
        length.cancelExpectation();
    }
    void otherChange(long long delta)
    {
        text = static_cast<std::size_t>(static_cast<long long>(text) + delta);
        length.changed();
    }
};

TEST(TextLength, AppendsAreCarriedAlongAndOnlyOtherChangesAreMeasured)
{
    TrackedBox box;
    box.text = 1000;
    EXPECT_EQ(box.get(), 1000u);
    EXPECT_EQ(box.measured, 1) << "the first question measures";
    for (int i = 0; i < 500; ++i) {
        box.append(12);
        EXPECT_EQ(box.get(), box.text);
    }
    EXPECT_EQ(box.measured, 1) << "appends never measure";

    // An edit of unknown size: measured once, at the next question.
    box.otherChange(-300);
    box.otherChange(7);
    EXPECT_EQ(box.get(), box.text);
    EXPECT_EQ(box.get(), box.text);
    EXPECT_EQ(box.measured, 2);

    // A negative expectation (lines dropped) is carried the same way.
    box.append(-50);
    EXPECT_EQ(box.get(), box.text);
    EXPECT_EQ(box.measured, 2);
}

TEST(TextLength, AnExpectationThatDidNotHappenIsNeverAppliedToTheNextChange)
{
    TrackedBox box;
    box.text = 10;
    box.get();
    box.length.expect(5);
    box.length.cancelExpectation(); // the box stayed as it was
    box.otherChange(3);             // a change of its own size
    EXPECT_EQ(box.get(), 13u);
    EXPECT_EQ(box.measured, 2);

    // While the length is not known an expected change cannot be added up.
    box.otherChange(4);
    box.append(6);
    EXPECT_EQ(box.get(), 23u);
    EXPECT_EQ(box.measured, 3);
}

} // namespace
} // namespace mirelo::caption
