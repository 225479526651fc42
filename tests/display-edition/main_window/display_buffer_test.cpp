/*
 * Checks the text box that holds the received captions together with the records kept beside it:
 * the length each change added, the recent lines, and the text length at the last record. Texts go
 * in through ShowReceivedText() or straight into the box, and the tests compare the box with those
 * records and with the scroll position. The three have to stay in step through joining, folding,
 * clearing and the removal of old lines at the size limit, because the undo cuts by the recorded
 * lengths. Histories run newest first, and lengths are in bytes with CR LF included.
 */
#include "station.h"

#include "suite/caption/display_buffer.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Received as a text of its own, this mark stands for an empty line and is not shown itself.
const std::string kEmptyMark = sj("$改行$");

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
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    ui::Memo& box() { return *a.w().RichEdit2; }
    // The line break that ends the text opens no further line, so the last index is that of the
    // last line written.
    std::string lastLine() { return box().line(box().lineCount() - 1); }
};

TEST(DisplayBufferTest, StartsWithTheDesignedLinesAndEmptyHistories)
{
    OneDisplay d;
    EXPECT_EQ(d.box().Text(), initialBufferText());
    EXPECT_EQ(d.box().lineCount(), 21);
    EXPECT_EQ(d.box().line(0), sj("文先頭　"));
    EXPECT_EQ(d.box().MaxLength(), 655360);
    // Starts at the length of the designed text, so that the first caption is recorded with its
    // own growth and not with the 50 bytes before it.
    EXPECT_EQ(d.w().Screen.buffer().PreviousTextLength, static_cast<int>(initialBufferText().size()));
    EXPECT_EQ(d.w().Screen.buffer().AppendLengthHistory, (caption::LengthHistoryEntries{}));
    EXPECT_EQ(d.w().Screen.buffer().LineHistory, (caption::LineHistoryEntries{}));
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
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 5);
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[1], 2);
    // Five double-byte characters and the line break: 10 + 2 = 12 bytes. The empty mark before it
    // in the list added only its break, 2 bytes.
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[2], static_cast<int>(line.size()) + 2);
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[3], 0);
    EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(d.box().Text().size()));
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "abc");
    EXPECT_EQ(w.Screen.buffer().LineHistory[1], kEmptyMark) << "the received text as it came";
    EXPECT_EQ(w.Screen.buffer().LineHistory[2], line);
    EXPECT_EQ(d.box().lineCount(), 24);
    EXPECT_EQ(d.box().line(22), "");
    EXPECT_EQ(d.box().Text().substr(d.box().Text().size() - 5), "abc\r\n");

    // Paused, trimming or held: the change leaves the history alone.
    w.Screen.buffer().LengthHistoryPaused = true;
    // Goes straight into the box, since ShowReceivedText() would lift the pause.
    d.box().addLine("x");
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 5);
    w.Screen.buffer().LengthHistoryPaused = false;
    // Either flag alone has to keep a change out of the history, so they are raised one at a time
    // and lowered again before the check.
    for (bool* flag : {&w.Screen.scroll().BufferRewriting, &w.Screen.scroll().ScrollHold}) {
        *flag = true;
        d.box().addLine("y");
        *flag = false;
        EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 5);
    }
    // The next recorded change takes everything since the last record.
    w.Screen.buffer().LengthHistoryPaused = true;
    w.ShowReceivedText("zz"); // clears the pause before it appends
    EXPECT_FALSE(w.Screen.buffer().LengthHistoryPaused);
    // The recorded length stood still while x and the two y lines went in, 3 bytes each with their
    // breaks, so this entry takes them along with the 4 bytes of "zz": 13 in all.
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 3 + 3 + 3 + 4);
}

TEST(DisplayBufferTest, EmptyLineOnlyJoinsNonEmptyTextsToTheLastLine)
{
    OneDisplay d;
    auto& w = d.w();
    w.CheckBox8->setChecked(true);
    const std::string before = d.box().Text();
    w.ShowReceivedText("first");
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 5) << "a joined text grows the text by its length";
    w.ShowReceivedText("second");
    // In this mode the mark is what starts a new line, so it adds 2 bytes while the texts around
    // it add only their own.
    w.ShowReceivedText(kEmptyMark);
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 2);
    w.ShowReceivedText("third");
    EXPECT_EQ(d.box().lineCount(), 22);
    EXPECT_EQ(d.box().line(20), "firstsecond");
    EXPECT_EQ(d.box().line(21), "third");
    // The break that closed the last empty line is taken off the old text, as it now stands after
    // the joined words.
    EXPECT_EQ(d.box().Text(), before.substr(0, before.size() - 2) + "firstsecond\r\nthird\r\n");
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "third");
    EXPECT_EQ(w.Screen.buffer().LineHistory[1], kEmptyMark);
}

TEST(DisplayBufferTest, FoldingHandsTheTextOnAsOnePieceWithoutTheEmptyMark)
{
    OneDisplay d;
    auto& w = d.w();
    w.CheckBox45->setChecked(true);
    w.ShowReceivedText(kEmptyMark);
    // Without folding the history keeps the mark as it came; here the mark has already been turned
    // into an empty text.
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "") << "the fold gets the empty text";
    EXPECT_EQ(d.lastLine(), "");
    w.ShowReceivedText("abc");
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "abc");
    EXPECT_EQ(d.lastLine(), "abc");
}

TEST(DisplayBufferTest, LongLinesTakeSeveralRowsOfTheBox)
{
    OneDisplay d;
    std::string longLine;
    for (int i = 0; i < 100; ++i)
        longLine += sj("長い");
    d.w().ShowReceivedText(longLine);
    // The 21 lines of the start and one unbroken line would make 22, so a higher count means the
    // text was broken into rows.
    EXPECT_GT(d.box().lineCount(), 22) << "broken into rows as the box shows them";
    // The rows are only a matter of display: 200 double-byte characters and one line break, 402
    // bytes, with nothing added where a row ends.
    EXPECT_EQ(d.w().Screen.buffer().AppendLengthHistory[0], static_cast<int>(longLine.size()) + 2);
    // Joining goes to the end of the paragraph, its last row.
    d.w().CheckBox8->setChecked(true);
    d.w().ShowReceivedText("tail");
    // The 6 bytes are "tail" and its line break. The tail follows the long text directly, with no
    // break at the row it was joined to.
    EXPECT_EQ(d.box().Text().substr(d.box().Text().size() - longLine.size() - 6), longLine + "tail\r\n");
}

// A box filled to free bytes below its limit with numbered lines of 100
// bytes (line break included), at rest.
void fillBox(OneDisplay& d, std::size_t free)
{
    // For 10 free bytes the target is 655350: 6553 lines of 100 bytes and a last line of the
    // remaining 50. The value of free has to leave at least 2 bytes for that last line, as its
    // break is taken off an unsigned size.
    const std::size_t target = 655360 - free;
    std::string full;
    full.reserve(target);
    for (int i = 0; full.size() + 100 <= target; ++i) {
        const std::string number = std::to_string(100000 + i).substr(1); // five digits
        full += number + std::string(93, 'x') + "\r\n";
    }
    full += std::string(target - full.size() - 2, 'y') + "\r\n";
    d.box().setText(full);
    // Filling the box was a change like any other; the records are emptied and the scroll put at
    // the end so that the test starts with nothing pending.
    d.w().ResetLineHistory();
    d.w().Screen.scroll().restAt(d.box().lineCount());
}

// The box's text starts with a whole line of those.
bool startsWithAWholeLine(const std::string& t) { return t.size() > 100 && t.compare(5, 95, std::string(93, 'x') + "\r\n") == 0; }

TEST(DisplayBufferTest, AFullBoxLetsItsOldestLinesGoSoThatEveryNewLineIsShown)
{
    OneDisplay d;
    auto& w = d.w();
    fillBox(d, 10);
    w.ShowReceivedText("12345678"); // 8 + 2 bytes: fits exactly
    ASSERT_EQ(d.box().Text().size(), 655360u);
    EXPECT_EQ(d.box().Text().substr(0, 5), "00000") << "nothing went for a line that fits";

    w.ShowReceivedText(sj("新しい行"));
    const std::string t = d.box().Text();
    // At least a quarter of the limit has to be free afterwards: 655360 / 4 = 163840, so at most
    // 491520 bytes are left. Lines are not removed one by one for each new caption.
    EXPECT_LE(t.size() + 655360 / 4, 655360u) << "the oldest lines went, with room to spare";
    EXPECT_TRUE(startsWithAWholeLine(t)) << "whole lines only";
    // The last 20 bytes are the two new lines, 8 + 2 bytes each.
    EXPECT_EQ(t.substr(t.size() - 20), "12345678\r\n" + sj("新しい行") + "\r\n");
    // The histories and the scroll go on as if nothing had gone.
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], sj("新しい行"));
    EXPECT_EQ(w.Screen.buffer().LineHistory[1], "12345678");
    // The growth of the new line alone: the bytes removed at the top must not be taken off it, or
    // the undo would cut too little.
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 10);
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[1], 10);
    EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(t.size()));
    EXPECT_EQ(w.Screen.scroll().LineCount, d.box().lineCount());
    ASSERT_EQ(w.Screen.scroll().pendingLines(), 2);
    // Line numbers fell when the oldest lines went, so the scroll position had to move down with
    // them to point at the same text.
    EXPECT_EQ(d.box().line(w.Screen.scroll().ShownLine), "12345678") << "the next line to come in is still the same";
    // Time enough for the two pending lines to scroll in; the timer then stops with an interval of
    // 0.
    d.lan.clock.advance(5000);
    EXPECT_EQ(w.Timer1->Interval(), 0);
    EXPECT_EQ(w.Screen.scroll().ShownLine, d.box().lineCount());
    EXPECT_EQ(d.box().line(w.Screen.scroll().lineOfRow(w.Screen.scroll().DisplayRows - 1)), sj("新しい行")) << "in the bottom row";

    // Joined texts and folded pieces go through the same limit.
    fillBox(d, 3);
    // Joining adds 4 bytes where only 3 are free, so the old lines have to go although no new line
    // is started.
    w.CheckBox8->setChecked(true);
    w.ShowReceivedText("tail");
    EXPECT_LE(d.box().Text().size(), 655360u);
    const std::string joined = d.box().Text();
    // Searching from size - 3 passes over the break that ends the text and finds the one before
    // the last line; 2 more bytes lead to where that line starts.
    const std::size_t start = joined.rfind("\r\n", joined.size() - 3) + 2;
    EXPECT_EQ(joined.substr(start), std::string(joined.size() - start - 6, 'y') + "tail\r\n")
        << "joined to the last line";
    w.CheckBox8->setChecked(false);
    fillBox(d, 3);
    w.CheckBox45->setChecked(true);
    // With a fold at 4 the text becomes two lines of 6 bytes each with their breaks, and the first
    // already exceeds the 3 bytes left.
    w.Edit20->setText("4");
    w.ShowReceivedText("abcdefgh");
    EXPECT_LE(d.box().Text().size(), 655360u);
    EXPECT_EQ(d.box().line(d.box().lineCount() - 2), "abcd");
    EXPECT_EQ(d.lastLine(), "efgh");
    EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(d.box().Text().size()));
}

TEST(DisplayBufferTest, TheBlankRowsAfterASlidePageStayWithinTheLimit)
{
    OneDisplay d;
    auto& w = d.w();
    std::string error;
    const auto x = d.lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
    // X has to sit in a member slot, or its slide page would not be taken.
    setMembers(d.a, {{"192.168.1.99", false}}); // slide pages come from a slot
    fillBox(d, 5);
    // The first round starts with 5 bytes free; the later ones show that the limit also holds for
    // a box that has already lost its oldest lines.
    for (int i = 0; i < 3; ++i) {
        x->sendTo("192.168.1.10", 6733, "slide page", nullptr); // the slide port
        d.lan.clock.runUntilIdle();
        // Shows that the slide page was taken, so that the caption sent next really is the one
        // that follows it.
        ASSERT_FALSE(w.realTimeDisplay());
        x->sendTo("192.168.1.10", 6711, "abc", nullptr);
        d.lan.clock.runUntilIdle();
        EXPECT_LE(d.box().Text().size(), 655360u) << i;
        EXPECT_EQ(d.lastLine(), "abc") << i;
        EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(d.box().Text().size()));
    }
}

TEST(DisplayBufferTest, TheRecordedLengthFollowsEveryKindOfChangeOfTheBox)
{
    // Appends carry the box's length along without measuring it; every
    // other change must still be counted, or the undo would cut wrong.
    OneDisplay d;
    auto& w = d.w();
    // Measures the whole box and compares it with the length carried along. It is called after
    // each kind of change, so the label names the one that broke the step.
    auto expectInStep = [&](const char* what) {
        EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(d.box().Text().size())) << what;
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
    // This edit and the cut below bypass ShowReceivedText(), so the length has to be picked up
    // from the change of the box itself.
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
    // The paused line is not recorded when it goes in; the next received text lifts the pause and
    // catches up with both.
    w.Screen.buffer().LengthHistoryPaused = true;
    d.box().addLine("paused");
    w.ShowReceivedText("unpaused");
    expectInStep("a line after a paused change");
}

TEST(DisplayBufferTest, ResetEmptiesBothHistoriesAndTakesTheCurrentLength)
{
    OneDisplay d;
    auto& w = d.w();
    w.ShowReceivedText("abc");
    // Set on purpose, to show that the reset lifts the pause as well.
    w.Screen.buffer().LengthHistoryPaused = true;
    w.ResetLineHistory();
    EXPECT_EQ(w.Screen.buffer().LineHistory, (caption::LineHistoryEntries{}));
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory, (caption::LengthHistoryEntries{}));
    EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(d.box().Text().size()));
    EXPECT_FALSE(w.Screen.buffer().LengthHistoryPaused);
}

TEST(DisplayBufferTest, EmptyLineOnlyAddsLinesOnlyWhenFewerThanTwentyAreTaken)
{
    OneDisplay d;
    auto& w = d.w();
    // The initial 21 lines are enough; static display goes off.
    w.CheckBox84->setChecked(true);
    const std::string before = d.box().Text();
    w.CheckBox8->setChecked(true);
    EXPECT_FALSE(w.CheckBox84->Checked());
    EXPECT_EQ(d.box().Text(), before);

    // After a trim left 7 lines: a notice line and 20 empty lines (in a box
    // wide enough to show the notice on one row).
    d.box().setWidth(2000);
    w.CheckBox8->setChecked(false);
    d.box().setText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    // Puts the scroll in the state a trim would leave, with a step half done and the history
    // paused, so that the checks below can see all of it being reset.
    w.Screen.scroll().LineCount = 7;
    w.Screen.scroll().SubStep = 3;
    w.Screen.buffer().LengthHistoryPaused = true;
    w.CheckBox8->setChecked(true);
    EXPECT_EQ(d.box().lineCount(), 28);
    EXPECT_EQ(d.box().line(7), sj("＜空行のみ改行のための行追加しました＞"));
    EXPECT_EQ(d.box().line(27), "");
    EXPECT_EQ(w.Screen.scroll().LineCount, 28);
    // The scroll is put at the end, so the added lines do not scroll in one after another.
    EXPECT_EQ(w.Screen.scroll().ShownLine, 28);
    EXPECT_EQ(w.Screen.scroll().SubStep, 0);
    EXPECT_FALSE(w.Screen.buffer().LengthHistoryPaused);
    // Switching it off does nothing to the box.
    w.CheckBox8->setChecked(false);
    EXPECT_EQ(d.box().lineCount(), 28);
}

TEST(DisplayBufferTest, ClearButtonLeavesTheHeadLineAndTwentyEmptyLines)
{
    OneDisplay d;
    auto& w = d.w();
    w.ShowReceivedText("abc");
    // A position away from the end, so that the jump to 21 comes from the clear.
    w.Screen.scroll().ShownLine = 5;
    w.Button44->Click();
    EXPECT_EQ(d.box().lineCount(), 21);
    // Without the wide space that follows these words at the start, so the cleared text is 48
    // bytes and not 50.
    EXPECT_EQ(d.box().line(0), sj("文先頭"));
    std::string expected = sj("文先頭") + "\r\n";
    for (int i = 0; i < 20; ++i)
        expected += "\r\n";
    EXPECT_EQ(d.box().Text(), expected);
    EXPECT_EQ(w.Screen.scroll().ShownLine, 21);
    // Not a reset: the clear's own changes are recorded like any others.
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "abc");
    // The last of the changes the clear made, one empty line of 2 bytes; the line history still
    // begins with the text received before it.
    EXPECT_EQ(w.Screen.buffer().AppendLengthHistory[0], 2);
    EXPECT_EQ(w.Screen.buffer().PreviousTextLength, static_cast<int>(expected.size()));
}

} // namespace
} // namespace mirelo::testing
