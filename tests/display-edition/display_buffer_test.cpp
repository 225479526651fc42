/*
 * Checks that the text box of a display and the records kept about it stay in step. Each test
 * starts its own display, sends texts through ShowReceivedText() or changes the box directly, then
 * compares the box with LineHistory, AppendLengthHistory and PreviousTextLength. The histories
 * hold the newest entry at index 0, and a length entry is the growth of the text in bytes since
 * the last recorded change. The checkboxes switch how a text enters the box: as a line of its own,
 * joined to the last line, or folded.
 */
#include "station.h"

#include "suite/caption/display_buffer.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Received in place of an empty line: the box gets a bare CR LF, while the line history keeps the
// mark itself unless folding is on.
const std::string kEmptyMark = sj("$改行$");

// The head line takes 8 bytes in CP932, so the whole text is 8 + 2 + 20 * 2 = 50 bytes in 21
// lines.
std::string initialBufferText()
{
    std::string t = sj("文先頭　") + "\r\n";
    for (int i = 0; i < 20; ++i)
        t += "\r\n";
    return t;
}

struct OneDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    OneDisplay()
    {
        // EXPECT and not ASSERT, because a failing ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    ui::Memo& box() { return *a.w().RichEdit2; }
    // Needs at least one line in the box, as an empty one would ask for line -1.
    std::string lastLine() { return box().line(box().lineCount() - 1); }
};

TEST(DisplayBufferTest, StartsWithTheDesignedLinesAndEmptyHistories)
{
    OneDisplay d;
    EXPECT_EQ(d.box().Text(), initialBufferText());
    // The CR LF at the very end opens no further line, so 21 line ends count as 21 lines.
    EXPECT_EQ(d.box().lineCount(), 21);
    EXPECT_EQ(d.box().line(0), sj("文先頭　"));
    EXPECT_EQ(d.box().MaxLength(), 655360);
    EXPECT_EQ(d.w().PreviousTextLength, static_cast<int>(initialBufferText().size()));
    EXPECT_EQ(d.w().AppendLengthHistory, (caption::LengthHistoryEntries{}));
    EXPECT_EQ(d.w().LineHistory, (caption::LineHistoryEntries{}));
}

TEST(DisplayBufferTest, EveryChangeIsRecordedOnceWithItsGrowth)
{
    OneDisplay d;
    auto& w = d.w();
    const std::string line = sj("こんにちは");
    w.ShowReceivedText(line);
    w.ShowReceivedText(kEmptyMark);
    w.AppendDisplayLine("abc");
    // One entry per change: a line grows the text by its length and CR LF.
    EXPECT_EQ(w.AppendLengthHistory[0], 5);
    EXPECT_EQ(w.AppendLengthHistory[1], 2);
    // Five full-width characters are 10 bytes, so this entry is 12.
    EXPECT_EQ(w.AppendLengthHistory[2], static_cast<int>(line.size()) + 2);
    EXPECT_EQ(w.AppendLengthHistory[3], 0);
    EXPECT_EQ(w.PreviousTextLength, static_cast<int>(d.box().Text().size()));
    EXPECT_EQ(w.LineHistory[0], "abc");
    EXPECT_EQ(w.LineHistory[1], kEmptyMark) << "the received text as it came";
    EXPECT_EQ(w.LineHistory[2], line);
    EXPECT_EQ(d.box().lineCount(), 24);
    // The three new lines are 21 to 23, and the empty one is the middle of them.
    EXPECT_EQ(d.box().line(22), "");
    EXPECT_EQ(d.box().Text().substr(d.box().Text().size() - 5), "abc\r\n");

    // Paused, trimming or held: the change leaves the history alone.
    w.LengthHistoryPaused = true;
    // Added straight to the box, past ShowReceivedText(), so that the pause is still set when the
    // change arrives.
    d.box().addLine("x");
    EXPECT_EQ(w.AppendLengthHistory[0], 5);
    w.LengthHistoryPaused = false;
    for (bool* flag : {&w.BufferRewriting, &w.ScrollHold}) {
        *flag = true;
        d.box().addLine("y");
        *flag = false;
        EXPECT_EQ(w.AppendLengthHistory[0], 5);
    }
    // The next recorded change takes everything since the last record.
    w.LengthHistoryPaused = true;
    w.ShowReceivedText("zz"); // clears the pause before it appends
    EXPECT_FALSE(w.LengthHistoryPaused);
    // "x" and the two "y" lines are 3 bytes each with their CR LF and "zz" is 4, so one entry of
    // 13 covers all four.
    EXPECT_EQ(w.AppendLengthHistory[0], 3 + 3 + 3 + 4);
}

TEST(DisplayBufferTest, EmptyLineOnlyJoinsNonEmptyTextsToTheLastLine)
{
    OneDisplay d;
    auto& w = d.w();
    w.CheckBox8->setChecked(true);
    const std::string before = d.box().Text();
    w.ShowReceivedText("first");
    // Nothing but the 5 letters is added, since the last line's CR LF is already there and the
    // text goes in before it.
    EXPECT_EQ(w.AppendLengthHistory[0], 5) << "a joined text grows the text by its length";
    w.ShowReceivedText("second");
    w.ShowReceivedText(kEmptyMark);
    // Only the empty mark starts a new line here: its CR LF ends "firstsecond" and leaves an empty
    // last line for "third" to join.
    EXPECT_EQ(w.AppendLengthHistory[0], 2);
    w.ShowReceivedText("third");
    EXPECT_EQ(d.box().lineCount(), 22);
    EXPECT_EQ(d.box().line(20), "firstsecond");
    EXPECT_EQ(d.box().line(21), "third");
    EXPECT_EQ(d.box().Text(), before.substr(0, before.size() - 2) + "firstsecond\r\nthird\r\n");
    EXPECT_EQ(w.LineHistory[0], "third");
    EXPECT_EQ(w.LineHistory[1], kEmptyMark);
}

TEST(DisplayBufferTest, FoldingHandsTheTextOnAsOnePieceWithoutTheEmptyMark)
{
    OneDisplay d;
    auto& w = d.w();
    w.CheckBox45->setChecked(true);
    w.ShowReceivedText(kEmptyMark);
    // Without folding the history would hold the mark as received; here it holds the text after
    // the mark was turned into an empty one.
    EXPECT_EQ(w.LineHistory[0], "") << "the fold gets the empty text";
    EXPECT_EQ(d.lastLine(), "");
    w.ShowReceivedText("abc");
    EXPECT_EQ(w.LineHistory[0], "abc");
    EXPECT_EQ(d.lastLine(), "abc");
}

TEST(DisplayBufferTest, LongLinesTakeSeveralRowsOfTheBox)
{
    OneDisplay d;
    std::string longLine;
    // 100 times 4 bytes gives 400 bytes in one paragraph, too wide for one row, yet recorded as a
    // single change of 402.
    for (int i = 0; i < 100; ++i)
        longLine += sj("長い");
    d.w().ShowReceivedText(longLine);
    EXPECT_GT(d.box().lineCount(), 22) << "broken into rows as the box shows them";
    EXPECT_EQ(d.w().AppendLengthHistory[0], static_cast<int>(longLine.size()) + 2);
    // Joining goes to the end of the paragraph, its last row.
    d.w().CheckBox8->setChecked(true);
    d.w().ShowReceivedText("tail");
    // The 6 bytes beyond the long line are "tail" and the closing CR LF, so nothing may stand
    // between the two texts.
    EXPECT_EQ(d.box().Text().substr(d.box().Text().size() - longLine.size() - 6), longLine + "tail\r\n");
}

TEST(DisplayBufferTest, ALineThatDoesNotFitIntoTheBoxIsRefusedWhole)
{
    OneDisplay d;
    auto& w = d.w();
    std::string full;
    // 6553 lines of 100 bytes are 655300, and the last line of 50 makes 655350, ten short of the
    // box's limit of 655360.
    for (int i = 0; i < 6553; ++i)
        full += std::string(98, 'x') + "\r\n";
    full += std::string(48, 'x') + "\r\n"; // 655350 bytes
    d.box().setText(full);
    // Empties the histories after the fill, so that the entries checked below can only come from
    // the lines shown after it.
    w.ResetLineHistory();
    w.ShowReceivedText("12345678"); // 8 + 2 bytes: fits exactly
    EXPECT_EQ(d.box().Text().size(), 655360u);
    w.ShowReceivedText("a");
    w.AppendDisplayLine("b");
    EXPECT_EQ(d.box().Text().size(), 655360u);
    EXPECT_EQ(w.LineHistory[0], "12345678") << "nothing recorded for a refused line";
    // Still zero, as only the line that fitted made an entry; a recorded refusal would have pushed
    // that entry to index 1.
    EXPECT_EQ(w.AppendLengthHistory[1], 0);
}

TEST(DisplayBufferTest, TheRecordedLengthFollowsEveryKindOfChangeOfTheBox)
{
    // Appends carry the box's length along without measuring it; every
    // other change must still be counted, or the undo would cut wrong.
    OneDisplay d;
    auto& w = d.w();
    // Compares the carried length with the real one after each step, so a failure names the first
    // kind of change that broke it.
    auto expectInStep = [&](const char* what) {
        EXPECT_EQ(w.PreviousTextLength, static_cast<int>(d.box().Text().size())) << what;
    };
    w.ShowReceivedText("abc");
    expectInStep("a line");
    w.CheckBox8->setChecked(true);
    w.ShowReceivedText(sj("つなぐ"));
    expectInStep("a joined text");
    w.CheckBox8->setChecked(false);
    w.CheckBox45->setChecked(true);
    w.Edit20->setText("4");
    w.ShowReceivedText(sj("あいうえおか"));
    expectInStep("folded pieces");
    w.CheckBox45->setChecked(false);
    d.box().setLine(3, "edited");
    expectInStep("an edit of a row");
    d.box().setSelStart(0);
    d.box().setSelLength(4);
    d.box().setSelText("");
    expectInStep("a cut");
    w.ShowReceivedText("after the cut");
    expectInStep("a line after the cut");
    w.Button44->Click();
    w.ShowReceivedText("after the clear");
    expectInStep("a line after the clear");
    // A paused change is not recorded when it happens, so the next shown line has to bring the
    // length up to date for both.
    w.LengthHistoryPaused = true;
    d.box().addLine("paused");
    w.ShowReceivedText("unpaused");
    expectInStep("a line after a paused change");
}

TEST(DisplayBufferTest, ResetEmptiesBothHistoriesAndTakesTheCurrentLength)
{
    OneDisplay d;
    auto& w = d.w();
    w.ShowReceivedText("abc");
    // Set beforehand so that the last check proves the reset ends the pause.
    w.LengthHistoryPaused = true;
    w.ResetLineHistory();
    EXPECT_EQ(w.LineHistory, (caption::LineHistoryEntries{}));
    EXPECT_EQ(w.AppendLengthHistory, (caption::LengthHistoryEntries{}));
    EXPECT_EQ(w.PreviousTextLength, static_cast<int>(d.box().Text().size()));
    EXPECT_FALSE(w.LengthHistoryPaused);
}

TEST(DisplayBufferTest, EmptyLineOnlyAddsLinesOnlyWhenFewerThanTwentyAreTaken)
{
    OneDisplay d;
    auto& w = d.w();
    // The initial 21 lines are enough; static display goes off.
    w.CheckBox84->setChecked(true);
    // Taken after static display is switched on, so the comparison covers only what CheckBox8
    // does.
    const std::string before = d.box().Text();
    w.CheckBox8->setChecked(true);
    EXPECT_FALSE(w.CheckBox84->Checked());
    EXPECT_EQ(d.box().Text(), before);

    // After a trim left 7 lines: a notice line and 20 empty lines (in a box
    // wide enough to show the notice on one row).
    d.box().setWidth(2000);
    w.CheckBox8->setChecked(false);
    d.box().setText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    // These three values are set by hand to differ from what the switch must leave behind: the
    // line count moves to 28, the step returns to 0 and the pause ends.
    w.LineCount = 7;
    w.SubStep = 3;
    w.LengthHistoryPaused = true;
    w.CheckBox8->setChecked(true);
    EXPECT_EQ(d.box().lineCount(), 28);
    EXPECT_EQ(d.box().line(7), sj("＜空行のみ改行のための行追加しました＞"));
    EXPECT_EQ(d.box().line(27), "");
    EXPECT_EQ(w.LineCount, 28);
    EXPECT_EQ(w.ShownLine, 28);
    EXPECT_EQ(w.SubStep, 0);
    EXPECT_FALSE(w.LengthHistoryPaused);
    // Switching it off does nothing to the box.
    w.CheckBox8->setChecked(false);
    EXPECT_EQ(d.box().lineCount(), 28);
}

TEST(DisplayBufferTest, ClearButtonLeavesTheHeadLineAndTwentyEmptyLines)
{
    OneDisplay d;
    auto& w = d.w();
    w.ShowReceivedText("abc");
    w.ShownLine = 5;
    w.Button44->Click();
    EXPECT_EQ(d.box().lineCount(), 21);
    // The head line comes back without the full-width space it has at start, so the cleared text
    // is 48 bytes and not 50.
    EXPECT_EQ(d.box().line(0), sj("文先頭"));
    std::string expected = sj("文先頭") + "\r\n";
    for (int i = 0; i < 20; ++i)
        expected += "\r\n";
    EXPECT_EQ(d.box().Text(), expected);
    EXPECT_EQ(w.ShownLine, 21);
    // Not a reset: the clear's own changes are recorded like any others.
    EXPECT_EQ(w.LineHistory[0], "abc");
    // The last thing the clear adds is an empty line, whose CR LF is the newest growth; its lines
    // never enter the line history, so "abc" stays on top there.
    EXPECT_EQ(w.AppendLengthHistory[0], 2);
    EXPECT_EQ(w.PreviousTextLength, static_cast<int>(expected.size()));
}

} // namespace
} // namespace mirelo::testing
