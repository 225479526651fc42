// Committing an input and taking it back: the commit's limit and its
// sends, the sentence-by-sentence order, the display's one, two or three
// changes with the end marks and the undo that takes exactly those back,
// "del" with the marks, and the switches of the line-break modes.
#include "fixtures.h"

#include "platform/text/cp932.h"

#include <functional>
#include <random>
#include <stdexcept>

namespace mirelo::testing {
namespace {

// Lines of text travel to 6711 and the edit commands "undo", "del" and "cls" to 6723, so a test
// can count a commit and its undo apart.
constexpr int kText = 6711, kEdit = 6723;
const std::string kMember = "192.168.1.20";

std::vector<std::string> bytesTo(const Lan& lan, int port, const std::string& to)
{
    std::vector<std::string> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        if (r.toAddress == to)
            out.push_back(r.bytes);
    return out;
}

// An input edition with one ticked member whose host is raw: it logs nothing of its own and sends
// whatever bytes a test gives it. The base's SetUp has to run first, because w() is used right
// after it.
struct Commit : SettledInput {
    void SetUp() override
    {
        SettledInput::SetUp();
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}});
        m.CheckBox22->setChecked(true);
        m.RichEdit1->clear();
        member = std::make_unique<RawHost>(lan, kMember);
        // Emptied last, so that what the setup itself sent is not counted in a test.
        lan.lan.clearSent();
    }
    // The member A sends to, which sends lines and edit commands back.
    std::unique_ptr<RawHost> member;
    // The line-break mode and the marks, then the display as given, the
    // histories counting from it.
    void mode(bool join, bool marks, const std::string& display = "head\r\n\r\n")
    {
        // The marks go off before the joining mode changes, since a change with marks on moves the
        // mark in the display. They come back only when the joining mode stands.
        w().CheckBox50->setChecked(false);
        w().CheckBox8->setChecked(join);
        w().CheckBox50->setChecked(marks);
        // Set after the switches, because these may write into the display themselves: joining
        // adds lines to a short one. The history is reset after the text, otherwise an undo would
        // count from the lengths of the old display.
        w().RichEdit2->setText(display);
        w().ResetLineHistory();
        w().RichEdit1->clear();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    // The caret is a byte position, so a two-byte character counts as two. A negative value puts
    // it at the end of the text. The selection is emptied, leaving a plain caret.
    void type(const std::string& text, int caret = -1)
    {
        w().RichEdit1->setText(text);
        w().RichEdit1->setSelStart(caret < 0 ? static_cast<int>(text.size()) : caret);
        w().RichEdit1->setSelLength(0);
    }
    // Commits the whole input part by CommitInputPart. The tests of the sentence split use type()
    // and then CommitOnEnter instead, which is where the split is exercised.
    void commit(const std::string& text)
    {
        type(text);
        w().CommitInputPart();
    }
    std::string display() const { return a.w().RichEdit2->Text(); }
    std::string inputPart() const { return a.w().RichEdit1->Text(); }
};

// The limit counts bytes and includes 512. A refused text leaves no trace: nothing is sent, the
// display does not change and the input part keeps every byte, so the user can shorten it.
TEST_F(Commit, AtMost512BytesGoAndALongerTextStaysInItsBoxWithTheWarning)
{
    mode(false, false);
    commit(std::string(512, 'a'));
    EXPECT_EQ(bytesTo(lan, kText, kMember), std::vector<std::string>{std::string(512, 'a')});
    EXPECT_EQ(inputPart(), "");
    EXPECT_TRUE(a.dialogs.shown.empty());

    lan.lan.clearSent();
    const std::string before = display();
    // 511 one-byte letters and one two-byte character are 512 characters but 513 bytes, one byte
    // over the limit.
    commit(std::string(511, 'b') + sj("字"));
    EXPECT_TRUE(bytesTo(lan, kText, kMember).empty());
    EXPECT_EQ(inputPart(), std::string(511, 'b') + sj("字"));
    EXPECT_EQ(display(), before);
    EXPECT_EQ(a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 1);

    // Without the warning switch, refused all the same, silently.
    a.dialogs.clear();
    w().CheckBox19->setChecked(false);
    // SendInputLine returns true when it refuses a text and false when the line has gone out. Here
    // 513 bytes are refused with CheckBox19 off, so the return value is the sign of it.
    EXPECT_TRUE(w().SendInputLine(std::string(513, 'c')));
    EXPECT_TRUE(a.dialogs.shown.empty());
}

// An empty line needs a token on the wire, as the receiver has to add a line for it. The clipboard
// keeps its old text, since there is nothing to copy.
TEST_F(Commit, AnEmptyCommitSendsTheEmptyLineTokenAndIsNotCopied)
{
    mode(true, false);
    w().CheckBox41->setChecked(true);
    a.clipboard.setText("old");
    commit("");
    EXPECT_EQ(bytesTo(lan, kText, kMember), std::vector<std::string>{sj("$改行$")});
    EXPECT_EQ(a.clipboard.text(), "old");
    // The display ended in one empty line; the commit adds a second. The next text then fills that
    // last empty line instead of opening another, so the display ends in "head", an empty line and
    // the text.
    EXPECT_EQ(display(), "head\r\n\r\n\r\n") << "a new line to join under the joining mode";
    commit(sj("字幕"));
    // The copy carries a line break behind the text.
    EXPECT_EQ(a.clipboard.text(), sj("字幕") + "\r\n");
    EXPECT_EQ(display(), "head\r\n\r\n" + sj("字幕") + "\r\n");
}

TEST_F(Commit, TheRecordLinesAndTheTimePrefixOfACommitAndAnUndo)
{
    mode(false, false);
    // The two record switches exclude each other: one commit under each.
    w().CheckBox20->setChecked(true);
    // Set by hand so that the prefix is known: hours, minutes, seconds and milliseconds, padded to
    // two, two, two and three digits, give 09:05:03:007.
    w().InputStartTime.time = {9, 5, 3, 7};
    w().RichEdit3->clear();
    commit("line");
    const std::vector<std::string> sent = bytesTo(lan, kText, kMember);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "09:05:03:007,line");
    std::vector<std::string> page = w().RichEdit3->lines();
    ASSERT_EQ(page.size(), 1u);
    EXPECT_TRUE(page[0].ends_with(",09:05:03:007,line")) << page[0];
    // The first stamp is not known to the test, so only the length covers it: 12 for each stamp, a
    // comma after each and 4 for "line" make 30 bytes.
    EXPECT_EQ(page[0].size(), 12u + 1 + 12 + 1 + 4) << "two stamps of hours to milliseconds";

    w().CheckBox32->setChecked(true);
    // Ticking CheckBox32 has unticked CheckBox20, so the second commit is recorded in the other
    // form, without the time prefix.
    ASSERT_FALSE(w().CheckBox20->Checked());
    w().RichEdit3->clear();
    commit("line");
    page = w().RichEdit3->lines();
    ASSERT_EQ(page.size(), 1u);
    EXPECT_TRUE(page[0].ends_with(sj(",[自分],line"))) << text::toUtf8(page[0]);
    w().UndoLastInput(false);
    EXPECT_TRUE(w().RichEdit3->lines().back().ends_with(sj(",[自分],（Ｕｎｄｏ）")));
    EXPECT_TRUE(w().AutoSendPaused);
}

// Each sentence closed by "。" is followed by the empty line token, which ends the joined line at
// the receivers. The tail has no "。" and goes last without a token, so two sentences and a tail
// make five datagrams.
TEST_F(Commit, SentenceBySentenceGoesSentenceEmptyLineSentenceEmptyLineTail)
{
    mode(true, false);
    // Has to follow the joining mode, because unticking CheckBox8 drops this switch again.
    w().CheckBox64->setChecked(true);
    type(sj("一つ目。二つ目。残り"));
    w().CommitOnEnter();
    const std::vector<std::string> order = {sj("一つ目。"), sj("$改行$"), sj("二つ目。"), sj("$改行$"), sj("残り")};
    EXPECT_EQ(bytesTo(lan, kText, kMember), order);
    EXPECT_EQ(inputPart(), "");

    // With the caret's switch, what stands behind the caret stays.
    lan.lan.clearSent();
    w().CheckBox53->setChecked(true);
    const std::string before = sj("一。二。残り");
    // The caret stands at byte 12: six characters of two bytes each. What lies before it is split
    // and sent, and the rest stays in the input part.
    type(before + sj("後ろ"), static_cast<int>(before.size()));
    w().CommitOnEnter();
    EXPECT_EQ(bytesTo(lan, kText, kMember),
              (std::vector<std::string>{sj("一。"), sj("$改行$"), sj("二。"), sj("$改行$"), sj("残り")}));
    EXPECT_EQ(inputPart(), sj("後ろ"));

    // A "。" found byte by byte inside other characters is none: "。" is
    // 81 42, and "ｱ" 0xB1 followed by 0x81 0x42 holds it at an odd place.
    lan.lan.clearSent();
    w().CheckBox53->setChecked(false);
    // The bytes are 81 81, 42, 81 42. A plain byte search would find 81 42 at offset 1, made of
    // the trail byte of the first character and the "B". Walked character by character, the first
    // "。" is at offset 3, so all five bytes are one sentence.
    const std::string tricky = "\x81\x81" "B" + sj("。");
    type(tricky);
    w().CommitOnEnter();
    EXPECT_EQ(bytesTo(lan, kText, kMember).front(), tricky);
}

// The second sentence has 520 letters and a two-byte "。", 522 bytes, and is refused. The first
// sentence with its token has gone by then and is not taken back. The split ends there: the tail
// is not tried, which is why there is a single warning and the whole remainder stays in the input
// part.
TEST_F(Commit, ASentenceTooLongStopsTheSplitWithOneWarning)
{
    mode(true, false);
    w().CheckBox64->setChecked(true);
    const std::string text = sj("短い。") + std::string(520, 'x') + sj("。") + "tail";
    type(text);
    w().CommitOnEnter();
    EXPECT_EQ(bytesTo(lan, kText, kMember), (std::vector<std::string>{sj("短い。"), sj("$改行$")}));
    EXPECT_EQ(inputPart(), std::string(520, 'x') + sj("。") + "tail");
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

// A step of a scenario: "c:T" commits T, "F9" and "S-F9" undo (before the
// input part, after it), "r:T" is a line received from a member, "in:T"
// puts T into the input part.
void run(Commit& f, const std::vector<std::string>& steps)
{
    // A step that matches none of the forms is passed over without a word, so a misspelt one shows
    // up only as a wrong display or input part.
    for (const std::string& s : steps) {
        // The prefix is cut off and the rest may be empty: "c:" alone commits an empty line.
        if (s.starts_with("c:"))
            f.commit(s.substr(2));
        else if (s == "F9")
            f.w().UndoLastInput(false);
        else if (s == "S-F9")
            f.w().UndoLastInput(true);
        else if (s.starts_with("r:"))
            f.member->send(kText, s.substr(2));
        else if (s.starts_with("in:"))
            f.type(s.substr(3));
    }
}

// Each scenario starts on a fresh display and is judged by two texts: what the display shows and
// what the undos put back into the input part. Checking both catches an undo that cuts the right
// text but returns the wrong one, or the reverse.
TEST_F(Commit, UndoTakesBackExactlyOneInputInEveryMarkAndJoiningMode)
{
    // The start ends in an empty line, which tells the modes apart. Joining fills that line, so
    // "A" gives "head\r\nA\r\n"; line by line it stays, and "A" comes below it as
    // "head\r\n\r\nA\r\n".
    const std::string sq = sj("■"), di = sj("◆"), start = "head\r\n\r\n";
    // F9 puts each text before what is already there: undoing A, B and C gives "C", then "BC",
    // then "ABC". The undo of an empty commit returns no text but still uses up one step, so the
    // joined case with three commits needs three undos to come back to the start.
    const struct Case {
        const char* name;
        bool join, marks;
        std::vector<std::string> steps;
        std::string display, input;
        // With undoOthers off and a received line as the newest, F9 does nothing at all: it does
        // not skip R to reach the A above it. With ownLine on, the returned text is set apart by a
        // line break, "X\r\ncur" instead of "Xcur".
        bool undoOthers = true, ownLine = false;
    } cases[] = {
        {"marks: three lines and the mark line", false, true, {"c:A", "c:B", "c:C"},
         start + "A\r\nB\r\nC\r\n" + sq + "\r\n", ""},
        {"marks: three undos leave the mark line", false, true, {"c:A", "c:B", "c:C", "F9", "F9", "F9"},
         start + sq + "\r\n", "ABC"},
        {"marks joined: two texts and the diamond", true, true, {"c:A", "c:B"}, "head\r\nAB" + di + "\r\n", ""},
        {"marks joined: an empty commit ends the line", true, true, {"c:A", "c:B", "c:"},
         "head\r\nAB\r\n" + sq + "\r\n", ""},
        {"marks joined: its undo puts the diamond back", true, true, {"c:A", "c:B", "c:", "F9"},
         "head\r\nAB" + di + "\r\n", ""},
        {"marks joined: back to before the marks' first commit", true, true, {"c:A", "c:B", "c:", "F9", "F9", "F9"},
         start, "AB"},
        {"plain lines", false, false, {"c:A", "c:B", "F9"}, start + "A\r\n", "B"},
        {"plain joined", true, false, {"c:A", "c:B", "F9"}, "head\r\nA\r\n", "B"},
        {"plain joined with an empty line between", true, false, {"c:A", "c:", "c:B", "F9", "F9"}, "head\r\nA\r\n",
         "B"},
        // The marks switched on over a display without one: nothing of its
        // text goes, and the undo takes the new line only.
        {"first commit after the marks came on", false, true, {"c:" + sj("字幕"), "F9"}, start + sq + "\r\n",
         sj("字幕")},
        // A line from someone else is the newest.
        {"received line, not a target", false, true, {"c:A", "r:R", "F9"},
         start + "A\r\nR\r\n" + sq + "\r\n", "", false},
        {"received line, a target", false, true, {"c:A", "r:R", "F9"}, start + "A\r\n" + sq + "\r\n", "R"},
        // Where the taken-back text goes in the input part.
        {"Shift+F9 on a line of its own after the input", false, false, {"c:X", "in:cur", "S-F9"}, start, "cur\r\nX",
         true, true},
        {"F9 on a line of its own before it", false, false, {"c:X", "in:cur", "F9"}, start, "X\r\ncur", true, true},
        {"F9 joined before the first line", false, false, {"c:X", "in:cur", "F9"}, start, "Xcur"},
        {"Shift+F9 joined after the first line", false, false, {"c:X", "in:a\r\nb", "S-F9"}, start, "aX\r\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode(c.join, c.marks);
        // Both switches are set for every case, since they would otherwise keep the value of the
        // case before.
        w().CheckBox11->setChecked(c.undoOthers);
        w().CheckBox35->setChecked(c.ownLine);
        run(*this, c.steps);
        // Compared as UTF-8 so that a failure prints readable text instead of CP932 bytes.
        EXPECT_EQ(text::toUtf8(display()), text::toUtf8(c.display));
        EXPECT_EQ(text::toUtf8(inputPart()), text::toUtf8(c.input));
    }
}

// The histories hold five inputs. Of six commits the first is therefore out of reach, and the
// display has to come back to exactly what that one had left.
TEST_F(Commit, FiveUndosWorkInEveryModeAndTheSixthDoesNothing)
{
    const std::string sq = sj("■"), di = sj("◆"), start = "head\r\n\r\n";
    const struct {
        bool join, marks;
        // What the display shows after "1" alone, marks included; also what the sixth undo must
        // leave as it is.
        std::string afterFirst;
    } cases[] = {
        {false, false, start + "1\r\n"},
        {true, false, "head\r\n1\r\n"},
        {true, true, "head\r\n1" + di + "\r\n"},
        {false, true, start + "1\r\n" + sq + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.join ? "joined" : "lines") + (c.marks ? " with marks" : ""));
        mode(c.join, c.marks);
        for (const char* t : {"1", "2", "3", "4", "5", "6"})
            commit(t);
        lan.lan.clearSent();
        // The input part fills from behind: "6", "56", up to "23456". Each undo also sends one
        // "undo" to the member, so its display follows step by step.
        for (int i = 0; i < 5; ++i)
            w().UndoLastInput(false);
        EXPECT_EQ(text::toUtf8(display()), text::toUtf8(c.afterFirst));
        EXPECT_EQ(inputPart(), "23456");
        EXPECT_EQ(bytesTo(lan, kEdit, kMember), std::vector<std::string>(5, "undo"));
        w().UndoLastInput(false);
        EXPECT_EQ(text::toUtf8(display()), text::toUtf8(c.afterFirst));
        EXPECT_EQ(inputPart(), "23456");
        EXPECT_EQ(bytesTo(lan, kEdit, kMember).size(), 5u) << "the sixth sends nothing";
    }
}

TEST_F(Commit, UndoInSendToAllModeLeavesTheDisplayToTheChannel)
{
    mode(false, false);
    // With CheckBox73 on, the line goes to the broadcast address of the subnet, which reaches the
    // sender too. The sender's display is written by that returning copy, so showing the line at
    // the commit as well would double it.
    w().CheckBox73->setChecked(true);
    w().CheckBox33->setChecked(false);
    commit("S");
    EXPECT_EQ(display(), "head\r\n\r\n") << "not shown here by the commit";
    EXPECT_EQ(bytesTo(lan, kText, "192.168.1.255"), std::vector<std::string>{"S"});
    // Delivers the broadcast. The checks before and after it separate what the commit does itself
    // from what the returning datagram does; the undo below is checked the same way.
    lan.clock.runUntilIdle();
    EXPECT_EQ(display(), "head\r\n\r\nS\r\n") << "the channel's copy";
    lan.lan.clearSent();
    w().UndoLastInput(false);
    EXPECT_EQ(display(), "head\r\n\r\nS\r\n") << "not taken off here by the undo";
    lan.clock.runUntilIdle();
    EXPECT_EQ(bytesTo(lan, kEdit, "192.168.1.255"), std::vector<std::string>{"undo"});
    EXPECT_TRUE(bytesTo(lan, kEdit, kMember).empty()) << "no undo of its own to the members";
    // The own line came back through the channel and went with its undo.
    EXPECT_EQ(display(), "head\r\n\r\n");
    EXPECT_EQ(inputPart(), "S");
}

// The bytes counted are those taken off the display with their line break, without the mark line:
// "abcd" makes 4 + 2 = 6 and "xy" makes 2 + 2 = 4. Own undos and received ones have separate
// counters, and an undo that finds nothing leaves both values alone.
TEST_F(Commit, TheSkillCountersCountUndosAndTheirBytes)
{
    mode(false, true);
    w().CheckBox74->setChecked(true);
    commit("abcd");
    w().UndoLastInput(false);
    EXPECT_EQ(w().skillCounters().UndoCount, 1);
    EXPECT_EQ(w().skillCounters().UndoBytes, 6);
    commit("xy");
    // Called directly in place of a datagram, so the received path is counted without a member
    // sending anything.
    w().ApplyReceivedUndo();
    EXPECT_EQ(w().skillCounters().ReceivedUndoCount, 1);
    EXPECT_EQ(w().skillCounters().ReceivedUndoBytes, 4);
    EXPECT_TRUE(w().OwnLineNewest);
    w().ApplyReceivedUndo(); // nothing left: nothing counted
    EXPECT_EQ(w().skillCounters().ReceivedUndoCount, 1);
}

// A whole character goes, one byte for "b" and two for "幕", and the mark is not taken for the last
// character: it is set again behind the shortened text. Where the deleted character is the line
// break before "■", the mark has to change to "◆", because the next input now continues that line.
TEST_F(Commit, DelTakesTheLastCharacterAndKeepsTheMarkOfTheMode)
{
    const std::string sq = sj("■"), di = sj("◆");
    const struct {
        bool join, marks;
        std::string before, after;
    } cases[] = {
        {false, false, "head\r\nab\r\n", "head\r\na\r\n"},
        {false, true, "head\r\nab\r\n" + sq + "\r\n", "head\r\na\r\n" + sq + "\r\n"},
        {false, true, "h\r\n" + sj("字幕") + "\r\n" + sq + "\r\n", "h\r\n" + sj("字") + "\r\n" + sq + "\r\n"},
        {true, true, "head\r\nab" + di + "\r\n", "head\r\na" + di + "\r\n"},
        // After a line break the line break is the last character: the next
        // input joins the line before.
        {true, true, "head\r\n" + sq + "\r\n", "head" + di + "\r\n"},
        // The marks switched on over a display without one.
        {false, true, "head\r\nab\r\n", "head\r\na\r\n" + sq + "\r\n"},
    };
    for (const auto& c : cases) {
        // The display is given here, not committed, so the histories are empty and start from this
        // text.
        mode(c.join, c.marks, c.before);
        w().DeleteLastDisplayedChar();
        EXPECT_EQ(text::toUtf8(display()), text::toUtf8(c.after)) << text::toUtf8(c.before);
        // No undo reaches behind a deletion.
        w().UndoLastInput(false);
        EXPECT_EQ(text::toUtf8(display()), text::toUtf8(c.after));
    }
}

TEST_F(Commit, AClipboardThatCannotBeOpenedCostsTheCopyNotTheCommit)
{
    // Fails on reading and on writing, as a clipboard held by another program would. It is
    // declared before the station and so outlives the program that is handed it.
    struct Busy final : app::Clipboard {
        std::string text() const override { throw std::runtime_error("busy"); }
        void setText(const std::string&) override { throw std::runtime_error("busy"); }
    } busy;
    InputStation b{lan, "B", {"192.168.1.30/24"}};
    // The program is built by hand to put the failing clipboard in the place of the station's own;
    // all other services are the station's.
    b.program = std::make_unique<input::InputEditionProgram>(app::Services{
        lan.clock, *b.network, b.host, b.lock, b.dialogs, b.shell, busy, b.screens, b.folderPath()});
    ASSERT_TRUE(b.program->start());
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::Tvesk2e& m = b.w();
    m.CheckBox6->setChecked(true);
    setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                   {{kMember, true}});
    m.CheckBox41->setChecked(true);
    m.RichEdit1->setText("line");
    lan.lan.clearSent();
    // False means the line was not refused. The exception of the copy must not leave
    // SendInputLine, or the steps checked below would be lost with it.
    EXPECT_FALSE(m.SendInputLine("line"));
    EXPECT_EQ(bytesTo(lan, kText, kMember), std::vector<std::string>{"line"});
    EXPECT_EQ(m.RichEdit1->Text(), "");
    EXPECT_NE(m.RichEdit2->Text().find("line\r\n"), std::string::npos);
}

TEST_F(Commit, JoiningOnAddsItsLinesOnlyToAShortDisplayAndOffDropsTheSentenceSwitch)
{
    mode(false, false);
    // The line count is set by hand to stand for a short display. At 5 the lines are added and at
    // 20 they are not; the exact limit between them is not fixed by this test.
    w().Screen.scroll().LineCount = 5;
    w().CheckBox8->setChecked(true);
    std::string added = sj("＜空行のみ改行のための行追加しました＞") + "\r\n";
    for (int i = 0; i < 20; ++i)
        added += "\r\n";
    EXPECT_TRUE(display().ends_with(added));

    // Unticked first so that the next tick is a change. The text is noted afterwards, so the
    // comparison covers the tick alone.
    w().CheckBox8->setChecked(false);
    const std::string kept = display();
    w().Screen.scroll().LineCount = 20;
    w().CheckBox8->setChecked(true);
    EXPECT_EQ(display(), kept);

    // The sentence switch needs the joining mode. Leaving that mode with it on unticks it and says
    // so once.
    w().CheckBox64->setChecked(true);
    a.dialogs.clear();
    w().CheckBox8->setChecked(false);
    EXPECT_FALSE(w().CheckBox64->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("「。」で自動改行は、「空行のみ改行」の時に有効です。")), 1);
}

// The "◆" behind "A" becomes a "■" on a line of its own. This changes the text the history was
// counted from, so the history ends: F9 leaves "A" standing, and "B" opens a new line above the
// mark.
TEST_F(Commit, SwitchingTheJoiningModeMovesTheMarkAndEndsTheUndo)
{
    mode(true, true);
    commit("A");
    EXPECT_EQ(display(), "head\r\nA" + sj("◆") + "\r\n");
    w().CheckBox8->setChecked(false);
    EXPECT_EQ(display(), "head\r\nA\r\n" + sj("■") + "\r\n");
    w().UndoLastInput(false);
    EXPECT_EQ(display(), "head\r\nA\r\n" + sj("■") + "\r\n");
    commit("B");
    EXPECT_EQ(display(), "head\r\nA\r\nB\r\n" + sj("■") + "\r\n");
}

TEST_F(Commit, TheEraseNoticeTimeComesFromItsBox)
{
    w().Edit68->setText("250");
    EXPECT_EQ(w().Timer4->Interval(), 250);
    // An empty box is not left empty: it is filled with 500 and the timer takes that value. A text
    // that is no number is different, as it brings up a message and changes nothing at the timer.
    w().Edit68->setText("");
    EXPECT_EQ(w().Edit68->Text(), "500");
    EXPECT_EQ(w().Timer4->Interval(), 500);
    a.dialogs.clear();
    w().Edit68->setText("x1");
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "the conversion error, shown once";
    EXPECT_EQ(w().Timer4->Interval(), 500) << "the timer keeps its interval";
}

// Commits, own undos and what members send interleaved at random, with
// the marks on and off: the buffer stays whole characters and line breaks,
// a cut never reaches further back than one input, and the lengths the
// histories count from are the box's own.
TEST_F(Commit, InterleavedCommitsUndosDelsAndClearsKeepTheBufferWhole)
{
    // "ソ" and "表" end in the byte 5C, a backslash in ASCII. A cut in the middle of one leaves a
    // byte that matches no token below.
    const std::vector<std::string> alphabet = {"a", "b", " ", sj("ソ"), sj("表"), sj("字"), "\r\n"};
    // What a well-formed buffer is made of: every byte belongs to one of
    // these, walked from the start.
    std::vector<std::string> tokens = alphabet;
    for (const char* t : {"■", "◆", "文", "先", "頭", "　", "$", "改", "行", "h", "e", "d"})
        tokens.push_back(sj(t));
    for (const char c : std::string("head"))
        tokens.emplace_back(1, c);
    auto whole = [&tokens](const std::string& t) {
        // Walks from the start and takes one token at a time. A lone half of a character, or a
        // "\r" without its "\n", matches nothing and ends the walk with false. No token begins
        // with a different one, so their order does not matter.
        for (std::size_t i = 0; i < t.size();) {
            std::size_t taken = 0;
            for (const std::string& k : tokens)
                if (t.compare(i, k.size(), k) == 0) {
                    taken = k.size();
                    break;
                }
            if (taken == 0)
                return false;
            // A trail byte that reads as a token of its own: the lead byte
            // before it would have been taken with it.
            i += taken;
        }
        return true;
    };
    RawHost& member = *this->member;
    // The fixed seed gives the same steps on each run, so a failing step can be repeated. One
    // generator runs through all four modes, and leaving one out changes the steps of those after
    // it.
    std::mt19937 rng(23);
    for (const bool marks : {false, true})
        for (const bool join : {false, true}) {
            SCOPED_TRACE(std::string(join ? "joined" : "lines") + (marks ? " with marks" : ""));
            mode(join, marks);
            for (int step = 0; step < 300; ++step) {
                const std::string before = display();
                const unsigned op = rng() % 8;
                std::string t;
                // Up to five pieces, possibly none, and line breaks among them. The text is drawn
                // for each operation, also where it is not used.
                for (unsigned n = rng() % 6; n > 0; --n)
                    t += alphabet[rng() % alphabet.size()];
                switch (op) {
                case 0:
                case 1: commit(t); break;
                case 2: w().UndoLastInput(rng() % 2 == 0); break;
                case 3: member.send(kEdit, "undo"); break;
                case 4: member.send(kEdit, "del"); break;
                case 5: member.send(kEdit, step % 5 == 0 ? "cls" : "undo"); break;
                // An empty text goes as the token, as a member's empty commit would send it.
                case 6: member.send(kText, t.empty() ? sj("$改行$") : t); break;
                case 7: w().DeleteLastDisplayedChar(); break;
                }
                const std::string after = display();
                ASSERT_TRUE(whole(after)) << "op " << op << " at step " << step << ": " << text::toUtf8(after);
                ASSERT_TRUE(after.empty() || after.ends_with("\r\n")) << "op " << op << " at step " << step;
                // Counts the bytes both texts share from the start. What the old text has beyond
                // them was cut, and what the new one has was written.
                std::size_t same = 0;
                while (same < before.size() && same < after.size() && before[same] == after[same])
                    ++same;
                // Covers the undos and deletions. Commits and received lines add text of any drawn
                // length, and "cls" is left out too.
                if (op >= 2 && op != 6 && !(op == 5 && step % 5 == 0)) {
                    // An input is at most five pieces of two bytes, 10 in all; with its line break
                    // and a mark line it comes to 10 + 2 + 4 = 16. The limit of 40 leaves room
                    // above that.
                    EXPECT_LE(before.size() - same, 40u) << "a cut reaches behind one input, step " << step;
                    // Six bytes are a line break, a mark and the mark's own line break, the most a
                    // cut may have to write back.
                    EXPECT_LE(after.size() - same, 6u) << "step " << step;
                }
                // These lengths must follow every change of the box, or the next cut would be made
                // at the wrong place. The first difference ends the test.
                ASSERT_EQ(w().Screen.boxLength(), after.size());
                ASSERT_EQ(w().Screen.buffer().PreviousTextLength, static_cast<int>(after.size())) << "step " << step;
            }
        }
}

} // namespace
} // namespace mirelo::testing
