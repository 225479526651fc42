// The older generation's commit and undo on the simulated LAN in virtual
// time: the own display by the mark and joining options, the refusal, the
// modes (send-to-all, palettes, the text before the caret), and the undo's
// stops, cuts and put-backs, as members see them. A = 192.168.1.10,
// B = .11, C = .12, members of each other; A and B are partners. D, a
// display edition at .20, is a checked member of A in the scenario.
#include "fixtures.h"

#include "../display-edition/station.h"
#include "../platform/ui/key_events.h"
#include "suite/logs/record_line.h"

namespace mirelo::testing {
namespace {

// Lines are committed and undone on A, and the tests compare three things: A's own display and
// input part, the displays of the other stations, and the datagrams recorded per port. The fixture
// starts three stations, fills their member slots by hand, pairs A with B and then empties
// displays, histories and the traffic record. Tests of the first group call the window's methods
// directly, while those built on InputKeys send key events to A's input widget and so pass through
// the key handling too. Work in virtual time is done once settle has run the clock until idle, so
// a check placed before it sees the state before the LAN has answered. The last test builds its
// own stations and lets them find each other.
constexpr int kTextPort = 6711;
constexpr int kMonitorPort = 6712;
constexpr int kEditCommandPort = 6723;
constexpr int kPalettePort = 6730;
constexpr int kRelayPort = 6729;

const std::string kA = "192.168.1.10", kB = "192.168.1.11", kC = "192.168.1.12";
// These are CP932 bytes already, as they go over the wire, so the constant is compared directly
// and is not passed through sj as the other Japanese literals are.
const std::string kEmptyLine = "\x24\x89\xfc\x8d\x73\x24"; // "$改行$"

// The pairs keep the order of sending. Tests compare whole vectors, so a line to two members is
// expected as B first, then C, the order of A's slots, while a broadcast is a single entry to
// 192.168.1.255.
std::vector<std::pair<std::string, std::string>> sends(const Lan& lan, int port)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back({r.toAddress, r.bytes});
    return out;
}

struct InputCommit : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> a, b, c;

    void SetUp() override
    {
        a = std::make_unique<OlderStation>(lan, "A", std::vector<std::string>{kA + "/24"});
        b = std::make_unique<OlderStation>(lan, "B", std::vector<std::string>{kB + "/24"});
        c = std::make_unique<OlderStation>(lan, "C", std::vector<std::string>{kC + "/24"});
        for (OlderStation* s : {a.get(), b.get(), c.get()})
            ASSERT_TRUE(s->start(lan.clock));
        lan.clock.advance(2500);
        lan.clock.runUntilIdle();
        members(*a, {kB, kC});
        members(*b, {kA, kC});
        members(*c, {kA, kB});
        // Slot 0 holds the first address given to members(), so this pairs A with B, and the same
        // call below pairs B with A. The remote host of NMUDP2 is set beside it to the same
        // address; the two must agree. C stays without a partner.
        a->w().MemberTable.makePartner(0);
        a->w().NMUDP2->setRemoteHost(kB);
        b->w().MemberTable.makePartner(0);
        b->w().NMUDP2->setRemoteHost(kA);
        // This comes after the start and the pairing, so whatever they left in the displays and
        // dialogs is gone before a test looks.
        for (OlderStation* s : {a.get(), b.get(), c.get()})
            empty(*s);
        lan.lan.clearSent();
    }
    // The order of the addresses decides the slot numbers: the first goes to slot 0. Callers that
    // pair stations by slot number rely on it.
    static void members(OlderStation& s, const std::vector<std::string>& addresses)
    {
        std::vector<std::pair<std::string, bool>> slots;
        for (const std::string& address : addresses)
            slots.push_back({address, true});
        setMemberSlots([&s](int k) -> lan::MemberSlotView& { return s.slot(k); }, slots);
        s.w().CheckBox6->setChecked(true);
    }
    // An empty display with nothing to take back.
    static void empty(OlderStation& s)
    {
        s.w().RichEdit2->clear();
        // The histories are kept apart from the text box. Clearing RichEdit2 alone would leave
        // lines and lengths of an earlier case for the next undo to act on.
        s.w().Screen.resetLineHistory();
        s.w().Screen.buffer().AppendLengthHistory = {};
        s.w().Screen.buffer().PreviousTextLength = 0;
        s.w().RichEdit1->clear();
        s.dialogs.shown.clear();
    }
    void settle() { lan.clock.runUntilIdle(); }
    // Typed into A's input part and committed.
    void enter(const std::string& text)
    {
        // This replaces the whole input, so text that an undo put back before does not mix with
        // the new line.
        a->w().RichEdit1->setText(text);
        a->w().CommitInputPart();
        settle();
    }
    static std::string buffer(OlderStation& s) { return s.w().RichEdit2->Text(); }
    static std::string lastLineOf(OlderStation& s)
    {
        const int n = s.w().RichEdit2->lineCount();
        return n > 0 ? s.w().RichEdit2->line(n - 1) : std::string();
    }
};

// ---------------------------------------------------------------------------
// The commit

TEST_F(InputCommit, TheOwnDisplayByMarkAndJoining)
{
    // The inputs are committed one after another on top of the text in before; mark is CheckBox50
    // and join is CheckBox8.
    struct Case {
        const char* name;
        bool mark, join;
        std::vector<std::string> inputs;
        std::string before, after;
    };
    const std::string crlf = "\r\n";
    // In the first case "あ" gives "あ◆", "い" is joined before the mark to give "あい◆", and the empty
    // input then closes the line and leaves "■" on a line of its own. Joining without the mark,
    // the empty input ends the joined line and adds no blank one: t1, t2, "", t3 become "t1t2" and
    // "t3". With neither option the same empty input is a blank line.
    const std::vector<Case> cases = {
        {"mark, joining", true, true, {"あ", "い", ""}, "", sj("あい") + crlf + sj("■") + crlf},
        {"mark, joining, one text", true, true, {"あ"}, "", sj("あ◆") + crlf},
        {"mark, lines", true, false, {"t1", "", "t2"}, "", "t1\r\n\r\nt2\r\n" + sj("■") + crlf},
        {"the mark switched on finds none and shortens nothing", true, false, {"t"}, "x\r\ny\r\n",
         "x\r\ny\r\nt\r\n" + sj("■") + crlf},
        {"a final line break ensured first", true, false, {"t"}, "x", "x\r\nt\r\n" + sj("■") + crlf},
        {"joining without the mark", false, true, {"t1", "t2", "", "t3"}, "", "t1t2\r\nt3\r\n"},
        {"neither", false, false, {"t1", "", "t2"}, "", "t1\r\n\r\nt2\r\n"},
    };
    older::Tvesk2e& w = a->w();
    for (const Case& k : cases) {
        w.CheckBox50->setChecked(k.mark);
        w.CheckBox8->setChecked(k.join);
        // The display is emptied after the boxes are switched, so nothing that switching them may
        // do to the text reaches the case.
        empty(*a);
        w.RichEdit2->setText(k.before);
        for (const std::string& t : k.inputs)
            enter(sj(t));
        EXPECT_EQ(buffer(*a), k.after) << k.name;
        EXPECT_TRUE(w.OwnLastChange) << k.name;
        // Index 0 is the newest entry. It holds the input as typed, without mark or line break,
        // and an empty input is entered as an empty string.
        EXPECT_EQ(w.Screen.buffer().LineHistory[0], sj(k.inputs.back())) << k.name;
    }
}

TEST_F(InputCommit, FiveHundredTwelveBytesGoAndOneMoreIsRefusedAndKept)
{
    older::Tvesk2e& w = a->w();
    const std::string longest(512, 'a');
    enter(longest);
    EXPECT_EQ(buffer(*a), longest + "\r\n");
    EXPECT_EQ(buffer(*b), longest + "\r\n");
    EXPECT_TRUE(a->dialogs.shown.empty());

    lan.lan.clearSent();
    const std::string tooLong(513, 'b');
    w.RichEdit1->setText(tooLong);
    // The result is true when the line is refused and false when it was taken, as the call with
    // the NUL shows below. The limit counts bytes: 256 full-width characters are 512 bytes in
    // CP932.
    EXPECT_TRUE(w.SendInputLine(tooLong));
    settle();
    ASSERT_EQ(a->dialogs.shown.size(), 1u);
    EXPECT_EQ(a->dialogs.shown[0].text, sj("全角256字以上の文字を送ろうとした。"));
    EXPECT_EQ(w.RichEdit1->Text(), tooLong);
    EXPECT_EQ(buffer(*a), longest + "\r\n");
    EXPECT_TRUE(lan.lan.sent().empty());

    // The line ends at its first NUL: what follows is neither counted nor
    // sent.
    EXPECT_FALSE(w.SendInputLine("ok" + std::string(1, '\0') + std::string(600, 'c')));
    settle();
    // The string given is 603 bytes long, yet it passes, since just the 2 bytes before the NUL
    // count.
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{{kB, "ok"}, {kC, "ok"}}));
}

TEST_F(InputCommit, ALineIsShownBlanksThePartnerGoesOutAndIsRecordedAndCopied)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox32->setChecked(true);
    w.CheckBox82->setChecked(true);
    w.RichEdit3->clear();
    a->clipboard.setText("before");
    // The time is read before the commit. Virtual time stands still until the clock is run, so
    // this is the time the record must carry.
    const int now = w.services().timeOfDay().msSinceMidnight();
    enter("");
    // Enter on an empty input: an empty line here, "$改行$" out, no copy.
    EXPECT_EQ(buffer(*a), "\r\n");
    // The partner alone gets the blank, so there is one message for B and none for C, although
    // both get the line itself.
    EXPECT_EQ(sends(lan, kMonitorPort), (std::vector<std::pair<std::string, std::string>>{{kB, " "}}));
    EXPECT_EQ(sends(lan, kTextPort),
              (std::vector<std::pair<std::string, std::string>>{{kB, kEmptyLine}, {kC, kEmptyLine}}));
    EXPECT_EQ(a->clipboard.text(), "before");
    // The record holds the form that went out, so an empty input appears as the line-break word
    // and not as an empty field.
    EXPECT_NE(w.RichEdit3->Text().find(logs::recordLine(now, sj("[自分]"), kEmptyLine)), std::string::npos);

    // Sent as typed, uncleaned; copied.
    lan.lan.clearSent();
    enter("a\tb");
    EXPECT_EQ(sends(lan, kTextPort)[0].second, "a\tb");
    EXPECT_EQ(a->clipboard.text(), "a\tb");

    // Nothing to the LAN: shown all the same, nothing recorded.
    w.CheckBox22->setChecked(false);
    w.RichEdit3->clear();
    lan.lan.clearSent();
    enter("quiet");
    EXPECT_TRUE(sentTo(lan, kTextPort).empty());
    EXPECT_EQ(w.RichEdit2->line(w.RichEdit2->lineCount() - 1), "quiet");
    EXPECT_EQ(w.RichEdit3->Text(), "");
}

TEST_F(InputCommit, TheTextBeforeTheCaretGoesAndTheRestStays)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox53->setChecked(true);
    w.RichEdit1->setText(sj("あいうえ"));
    // The position counts CP932 bytes, not characters: 4 bytes are the two characters "あい", which
    // go out, and "うえ" remains.
    w.RichEdit1->setSelStart(4);
    w.RichEdit1->setSelLength(0);
    w.CommitInputPart();
    settle();
    EXPECT_EQ(sends(lan, kTextPort)[0].second, sj("あい"));
    EXPECT_EQ(w.RichEdit1->Text(), sj("うえ"));
}

TEST_F(InputCommit, TheSpeakerNameRefillsTheEmptiedInputAlsoAfterAnotherWindowsLine)
{
    older::Tvesk2e& w = a->w();
    w.Edit31->setText(sj("司会："));
    w.RichEdit1->setText(sj("typing"));
    // A pre-roll's line: the main input part empties too.
    w.SendInputLine(sj("from the roll"));
    // The unfinished "typing" is lost, and the input part starts again with the speaker's name,
    // although the line did not come from it.
    EXPECT_EQ(w.RichEdit1->Text(), sj("司会："));
    w.Edit31->setText("");
    enter(sj("司会：よろしく"));
    EXPECT_EQ(w.RichEdit1->Text(), "");
}

TEST_F(InputCommit, SendToAllAndPaletteModeShowNothingHere)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox73->setChecked(true);
    w.SendInputLine("L1");
    // Nothing shown before the channel's copy comes back.
    EXPECT_EQ(buffer(*a), "");
    // These checks stand before settle on purpose: no copy can have come back yet, so neither the
    // display nor the history may hold the line.
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "");
    settle();
    // One broadcast replaces the separate sends to B and C; were both made, the members would get
    // the line twice.
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{{"192.168.1.255", "L1"}}));
    w.CheckBox73->setChecked(false);

    empty(*a);
    lan.lan.clearSent();
    w.CheckBox69->setChecked(true);
    w.CheckBox32->setChecked(true);
    w.RichEdit3->clear();
    // An ordinary commit leaves OwnLastChange true, so false is set here to show a change. A
    // palette line must leave both flags as it finds them, since it put nothing on this display
    // that an undo could take off.
    w.OwnLastChange = false;
    w.UndoMark = true;
    enter("P1");
    EXPECT_EQ(buffer(*a), "");
    EXPECT_FALSE(w.OwnLastChange);
    EXPECT_TRUE(w.UndoMark);
    EXPECT_EQ(w.Screen.buffer().LineHistory[0], "");
    EXPECT_EQ(sends(lan, kPalettePort), (std::vector<std::pair<std::string, std::string>>{{kB, "P1"}, {kC, "P1"}}));
    EXPECT_TRUE(sentTo(lan, kTextPort).empty());
    EXPECT_NE(w.RichEdit3->Text().find(sj(",[自分],（修正パレットに送信）P1")), std::string::npos);
    EXPECT_EQ(w.RichEdit1->Text(), "");
}

// ---------------------------------------------------------------------------
// The undo

TEST_F(InputCommit, SixUndosAfterSixCommitsTakeFiveBack)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox32->setChecked(true);
    for (const char* t : {"L1", "L2", "L3", "L4", "L5", "L6"})
        enter(t);
    settle();
    for (int i = 0; i < 6; ++i) {
        // An undo puts the line back beside what the input part holds, so without this the undone
        // lines would pile up there.
        w.RichEdit1->clear();
        w.UndoLastInput(false);
        settle();
    }
    // The history keeps five lines. L6 down to L2 come off, and the sixth undo finds no entry for
    // L1 and leaves it on both displays.
    EXPECT_EQ(buffer(*a), "L1\r\n");
    EXPECT_EQ(buffer(*b), "L1\r\n");
    EXPECT_EQ(w.Statistics.UndoCount, 6);
    EXPECT_EQ(w.Statistics.OwnUndoCount, 6);
    // Each line taken off counts with its line break: "L6" and CR LF are 4 bytes, and five such
    // lines make 20. The sixth undo adds to the count of undos but not to the bytes.
    EXPECT_EQ(w.Statistics.UndoBytes, 5 * 4);
    EXPECT_EQ(w.Statistics.OwnUndoBytes, 5 * 4);
    std::size_t records = 0;
    // The condition moves to the next match and the step goes one byte beyond it; without that
    // step the same match would be found again forever.
    for (std::size_t at = 0; (at = w.RichEdit3->Text().find(sj(",[自分],（Ｕｎｄｏ）"), at)) != std::string::npos; ++at)
        ++records;
    EXPECT_EQ(records, 6u);
    // Five "undo"s to each of the two members.
    EXPECT_EQ(sentTo(lan, kEditCommandPort).size(), 10u);
}

TEST_F(InputCommit, WithTheMarkExactlyTheTextGoesAndTheMarkStays)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox50->setChecked(true);
    for (bool join : {false, true}) {
        w.CheckBox8->setChecked(join);
        empty(*a);
        enter("t1");
        // The text is kept rather than written out because it differs by option: "t1" followed by
        // "■" on its own line without joining, "t1◆" with it. The undo must lead back to exactly
        // this, mark included.
        const std::string shown = buffer(*a);
        enter("t2");
        w.UndoLastInput(false);
        settle();
        EXPECT_EQ(buffer(*a), shown) << join;
        EXPECT_EQ(w.RichEdit1->Text(), "t2") << join;
    }
}

TEST_F(InputCommit, ShiftF9PutsTheLineAfterTheInputAndF9BeforeIt)
{
    older::Tvesk2e& w = a->w();
    for (bool atEnd : {true, false}) {
        enter(sj("あいう"));
        w.RichEdit1->setText(sj("こんにちは"));
        // The argument chooses the place: true puts the line after the text already in the input
        // part, false before it.
        w.UndoLastInput(atEnd);
        EXPECT_EQ(w.RichEdit1->Text(), sj(atEnd ? "こんにちはあいう" : "あいうこんにちは")) << atEnd;
        EXPECT_EQ(buffer(*a), "") << atEnd;
    }
}

TEST_F(InputCommit, EmptyLinesAreTakenOffAndNothingIsPutBack)
{
    older::Tvesk2e& w = a->w();
    enter("L1");
    enter("");
    w.RichEdit1->setText("x");
    w.UndoLastInput(false);
    EXPECT_EQ(buffer(*a), "L1\r\n");
    EXPECT_EQ(w.RichEdit1->Text(), "x");

    // A received empty line, with received lines as undo targets.
    w.CheckBox48->setChecked(true);
    // B's empty line crosses the LAN as the line-break word and must arrive as a blank line, not
    // as that word.
    b->w().SendInputLine("");
    settle();
    EXPECT_EQ(buffer(*a), "L1\r\n\r\n");
    w.UndoLastInput(false);
    EXPECT_EQ(buffer(*a), "L1\r\n");
    EXPECT_EQ(w.RichEdit1->Text(), "x");
}

TEST_F(InputCommit, AReceivedLineIsNoTargetUnlessAskedAndSendToAllTellsTheChannel)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox32->setChecked(true);
    b->w().SendInputLine("from B");
    settle();
    lan.lan.clearSent();
    w.RichEdit3->clear();
    w.UndoLastInput(false);
    settle();
    EXPECT_EQ(buffer(*a), "from B\r\n");
    // The attempt is recorded but not counted and not sent. This differs from the sixth undo after
    // own lines, which is counted although it takes nothing off.
    EXPECT_NE(w.RichEdit3->Text().find(sj(",[自分],（Ｕｎｄｏ）")), std::string::npos);
    EXPECT_EQ(w.Statistics.UndoCount, 0);
    EXPECT_TRUE(lan.lan.sent().empty());

    // Send-to-all: the channel takes it back, and this display is left to
    // the channel's own undo. With "入力をＬＡＮに流す。" off this PC sent the
    // channel no line, so the channel loses none of its lines.
    w.CheckBox73->setChecked(true);
    // In this mode a commit puts nothing into the history before the channel's copy comes back,
    // and no channel runs here, so the state after an own line is written by hand.
    w.OwnLastChange = true;
    w.Screen.buffer().LineHistory[0] = "mine";
    w.CheckBox22->setChecked(false);
    w.UndoLastInput(false);
    settle();
    EXPECT_TRUE(sentTo(lan, kEditCommandPort).empty());
    EXPECT_EQ(w.RichEdit1->Text(), "mine");
    w.RichEdit1->clear();
    w.CheckBox22->setChecked(true);
    w.UndoLastInput(false);
    EXPECT_EQ(buffer(*a), "from B\r\n");
    // The first undo did not use up the entry: nothing set LineHistory again, yet the second puts
    // "mine" back too. In this mode the entry stays until the channel's own undo.
    EXPECT_EQ(w.RichEdit1->Text(), "mine");
    EXPECT_EQ(sends(lan, kEditCommandPort), (std::vector<std::pair<std::string, std::string>>{{"192.168.1.255", "undo"}}));
}

TEST_F(InputCommit, WithoutTheRedrawTheScreenCatchesUpLater)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox16->setChecked(false);
    enter("L1");
    enter("L2");
    // The position is kept before the undo: with CheckBox16 off the text gets shorter while the
    // shown line stays where it was.
    const int shown = w.Screen.scroll().ShownLine;
    w.UndoLastInput(false);
    EXPECT_EQ(buffer(*a), "L1\r\n");
    EXPECT_EQ(w.Screen.scroll().ShownLine, shown);
    w.CheckBox16->setChecked(true);
    enter("L3");
    w.UndoLastInput(false);
    // With the box on again, the next undo brings the shown line level with the text, so what was
    // left behind does not add up.
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
}

// ---------------------------------------------------------------------------
// The keys, as the keyboard sends them to A's input part

struct InputKeys : InputCommit {
    // The event goes to the widget itself, so the key handlers run, not just the methods they
    // call. It ends with settle, so the other stations have reacted when it returns.
    void click(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        keyClick(a->w().RichEdit1->widget(), qtKey, m, text);
        settle();
    }
    // The key carries its "\r" as a real keyboard's does. If the handler let it through, a line
    // break would stay in the emptied input part, which the Enter test would see.
    void pressEnter() { click(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
};

TEST_F(InputKeys, EnterCommitsCountsAndKeepsNoLineBreak)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->setText("abc");
    pressEnter();
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{{kB, "abc"}, {kC, "abc"}}));
    EXPECT_EQ(w.RichEdit1->Text(), "");
    EXPECT_EQ(buffer(*b), "abc\r\n");
    EXPECT_EQ(w.Statistics.SendCount, 1);
    // "abc" is 3 bytes and its line break 2.
    EXPECT_EQ(w.Statistics.OwnBytesInPeriod, 5);
    EXPECT_GE(w.Statistics.KeystrokeCount, 1);

    lan.lan.clearSent();
    pressEnter();
    EXPECT_EQ(sends(lan, kTextPort)[0].second, kEmptyLine);

    // Enter while the scroll runs keeps its interval.
    w.Timer1->setInterval(77);
    pressEnter();
    EXPECT_EQ(w.Timer1->Interval(), 77);

    // Enter ends the correction mode.
    w.CheckBox85->setChecked(true);
    ASSERT_TRUE(w.CorrectionMode);
    pressEnter();
    EXPECT_FALSE(w.CorrectionMode);
    EXPECT_EQ(w.Button12->Caption(), sj("止"));
}

TEST_F(InputKeys, EscCutsTheInputAndBackspaceIsCounted)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->setText("typed");
    click(Qt::Key_Escape);
    EXPECT_EQ(w.RichEdit1->Text(), "");
    EXPECT_EQ(a->clipboard.text(), "typed");
    EXPECT_EQ(w.Statistics.EscClearCount, 1);
    click(Qt::Key_Backspace);
    EXPECT_EQ(w.Statistics.BackSpaceCount, 1);
    // Two keys were pressed, Esc and Backspace, and both count as keystrokes besides their own
    // counters.
    EXPECT_EQ(w.Statistics.KeystrokeCount, 2);
}

TEST_F(InputKeys, F7QuotesTheDisplaySelectionAndF8Brackets)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox52->setChecked(true);
    w.RichEdit2->setText("");
    click(Qt::Key_F7);
    EXPECT_EQ(w.RichEdit1->Text(), sj("訂正：↑の「」は「」です。"));
    // The selection is 100 + 2 + 198 = 300 bytes, more than a quote takes. All of the first line
    // and 151 bytes of the second are expected, with the line break between them left out, so that
    // the correction stays one line.
    w.RichEdit2->setText(std::string(100, 'a') + "\r\n" + std::string(198, 'b'));
    w.RichEdit2->selectAll();
    click(Qt::Key_F7);
    EXPECT_EQ(w.RichEdit1->Text(),
              sj("訂正：↑の「") + std::string(100, 'a') + std::string(151, 'b') + sj("」は「」です。"));

    w.CheckBox43->setChecked(true);
    w.RichEdit1->clear();
    click(Qt::Key_F8);
    EXPECT_EQ(w.RichEdit1->Text(), sj("「」"));
    w.RichEdit1->clear();
    click(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(w.RichEdit1->Text(), sj("♪♪"));
    // With a speaker's name set, the brackets go round the speech alone: the name at the start
    // stays outside them.
    w.Edit31->setText(sj("司会："));
    w.RichEdit1->setText(sj("司会：よろしく"));
    click(Qt::Key_F8);
    EXPECT_EQ(w.RichEdit1->Text(), sj("司会：「よろしく」"));
}

TEST_F(InputKeys, F9TakesBackAndShiftF9PutsItAfter)
{
    older::Tvesk2e& w = a->w();
    enter(sj("あいう"));
    w.RichEdit1->setText(sj("こんにちは"));
    click(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(w.RichEdit1->Text(), sj("こんにちはあいう"));
    EXPECT_EQ(buffer(*a), "");
    EXPECT_EQ(buffer(*b), "");
}

TEST_F(InputKeys, F2ToF6ActOnThePartnerOnlyWithTheirOptions)
{
    older::Tvesk2e& w = a->w();
    b->w().RichEdit1->setText("partner typing");
    click(Qt::Key_F4);
    // The option is still off, so the key must leave the partner's text alone; the same key erases
    // it once CheckBox62 is on.
    EXPECT_EQ(b->w().RichEdit1->Text(), "partner typing");

    w.CheckBox62->setChecked(true);
    lan.lan.clearSent();
    click(Qt::Key_F4);
    EXPECT_EQ(b->w().RichEdit1->Text(), "");
    // B answers "$osekai$" to A.
    bool answered = false;
    // Other messages may share this port, so the answer is looked for among them all instead of at
    // a fixed place.
    for (const auto& [to, bytes] : sends(lan, kMonitorPort))
        answered = answered || (to == kA && bytes == "$osekai$");
    EXPECT_TRUE(answered);

    // F5: B commits what it typed.
    w.CheckBox61->setChecked(true);
    b->w().RichEdit1->setText("pushed");
    click(Qt::Key_F5);
    EXPECT_EQ(b->w().RichEdit1->Text(), "");
    // C is looked at because it is B's member: the line arriving there shows that B really
    // committed its text and did not just lose it.
    EXPECT_EQ(lastLineOf(*c), "pushed");

    // F6: B's unfinished input taken over here, B's erased.
    w.CheckBox63->setChecked(true);
    b->w().RichEdit1->setText("mine now");
    // Setting the text by code is no keystroke. The key release gives B the event after which A
    // has the unfinished text to take over.
    keyRelease(b->w().RichEdit1->widget(), Qt::Key_W);
    settle();
    // A's own input is emptied first, so what stands there after F6 can have come from B alone.
    w.RichEdit1->clear();
    click(Qt::Key_F6);
    EXPECT_EQ(w.RichEdit1->Text(), "mine now");
    EXPECT_EQ(b->w().RichEdit1->Text(), "");

    // Without a partner nothing goes.
    w.MemberTable.HasPartner = false;
    lan.lan.clearSent();
    click(Qt::Key_F4);
    // Pressing a key may send other things on this port, so just the erase command is ruled out,
    // not all traffic.
    for (const auto& [to, bytes] : sends(lan, kMonitorPort))
        EXPECT_NE(bytes, "$kese$");
}

TEST_F(InputKeys, F1AndEveryReleasePassTheRelayTurnWhileItIsHeld)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox66->setChecked(true);
    w.RelayPosition = 1;
    w.RelayNextPosition = 2;
    w.RelayTurn = false;
    w.RichEdit1->setText("keep");
    lan.lan.clearSent();
    click(Qt::Key_F1);
    EXPECT_TRUE(sentTo(lan, kRelayPort).empty());
    // Without the turn F1 does nothing at all: no message goes, and the typed text is not touched.
    EXPECT_EQ(w.RichEdit1->Text(), "keep");

    w.RelayTurn = true;
    click(Qt::Key_F1);
    // The key itself and its release.
    const auto relayed = sends(lan, kRelayPort);
    // Two passes, one for the press and one for the release, go to two members each: 2 x 2 = 4.
    // The press therefore must not end the turn by itself, or the release would send nothing.
    ASSERT_EQ(relayed.size(), 4u);
    for (const auto& [to, bytes] : relayed)
        EXPECT_EQ(bytes, "next,1,2");
}

TEST_F(InputKeys, F12SendsTheInputBetweenEmptyLines)
{
    // blankAfter is CheckBox13, which adds an empty line after the text; the one before it is sent
    // in each case.
    struct Case {
        const char* name;
        bool mark, join, blankAfter;
        std::string input, before, after;
    };
    const std::string crlf = "\r\n";
    // The leading empty line first closes what is open: "x◆" becomes "x", and "t" then starts a
    // line of its own as "t◆". With blankAfter the second empty line closes that one too and
    // leaves "■" below. With an empty input the first empty line closes "x" and the second shows
    // as a blank line.
    const std::vector<Case> cases = {
        {"no options, empty", false, false, false, "", "x\r\n", "x\r\n\r\n"},
        {"no options", false, true, true, "t", "x\r\n", "x\r\nt\r\n\r\n"},
        {"mark, joining", true, true, false, "t", "x" + sj("◆") + crlf, "x\r\nt" + sj("◆") + crlf},
        {"mark, joining, blank after", true, true, true, "t", "x" + sj("◆") + crlf,
         "x\r\nt\r\n" + sj("■") + crlf},
        {"mark, joining, empty", true, true, false, "", "x" + sj("◆") + crlf, "x\r\n\r\n" + sj("■") + crlf},
        {"mark, lines, blank after", true, false, true, "t", "x\r\n" + sj("■") + crlf,
         "x\r\n\r\nt\r\n\r\n" + sj("■") + crlf},
    };
    older::Tvesk2e& w = a->w();
    for (const Case& k : cases) {
        w.CheckBox50->setChecked(k.mark);
        w.CheckBox8->setChecked(k.join);
        w.CheckBox13->setChecked(k.blankAfter);
        empty(*a);
        w.RichEdit2->setText(k.before);
        w.RichEdit1->setText(k.input);
        lan.lan.clearSent();
        click(Qt::Key_F12);
        EXPECT_EQ(buffer(*a), k.after) << k.name;
        std::vector<std::string> sent;
        for (const auto& [to, bytes] : sends(lan, kTextPort))
            if (to == kB)
                sent.push_back(bytes);
        // An empty input still goes out as a line-break word of its own, so F12 sends at least two
        // lines. With "t" and blankAfter there are three: line break, "t", line break.
        std::vector<std::string> expected{kEmptyLine, k.input.empty() ? kEmptyLine : k.input};
        if (k.blankAfter)
            expected.push_back(kEmptyLine);
        EXPECT_EQ(sent, expected) << k.name;
        EXPECT_EQ(w.RichEdit1->Text(), "") << k.name;
    }

    // The history: empty, text, empty, then the two before.
    w.CheckBox50->setChecked(false);
    w.CheckBox13->setChecked(true);
    empty(*a);
    enter("h1");
    enter("h2");
    w.RichEdit1->setText("t");
    click(Qt::Key_F12);
    const auto& h = w.Screen.buffer().LineHistory;
    // The newest comes first, and the three lines of F12 are three separate entries. With h2 and
    // h1 behind them the five places are full.
    EXPECT_EQ((std::vector<std::string>(h.begin(), h.end())), (std::vector<std::string>{"", "t", "", "h2", "h1"}));

    // Palette mode: to the correctors only, with its record mark.
    w.CheckBox69->setChecked(true);
    w.CheckBox32->setChecked(true);
    empty(*a);
    w.RichEdit3->clear();
    w.RichEdit1->setText("p");
    lan.lan.clearSent();
    click(Qt::Key_F12);
    EXPECT_EQ(buffer(*a), "");
    EXPECT_TRUE(sentTo(lan, kTextPort).empty());
    // CheckBox13 is still on from above, so three lines go to each of the two members: 3 x 2 = 6.
    EXPECT_EQ(sentTo(lan, kPalettePort).size(), 6u);
    EXPECT_NE(w.RichEdit3->Text().find(sj(",[自分],（修正パレットに送信：前後空行Ｆ１２）p")), std::string::npos);
}

TEST_F(InputKeys, F11BoostsTheScrollHereAndAtTheMembers)
{
    older::Tvesk2e& w = a->w();
    for (const char* bad : {"0", "-2", ""}) {
        w.Edit93->setText(bad);
        // The box corrects itself as soon as it is set: zero, a negative number and no number all
        // fall back to 4, so the key finds a factor it can use.
        EXPECT_EQ(w.Edit93->Text(), "4") << bad;
    }
    w.CheckBox51->setChecked(true);
    const caption::ScrollState& s = w.Screen.scroll();
    // This is worked out before the key is pressed, because s refers to the live state and could
    // read differently afterwards. The 4 is the factor the box fell back to.
    const int expected = s.BaseStep * s.AccelFactor * 4;
    lan.lan.clearSent();
    click(Qt::Key_F11);
    EXPECT_TRUE(w.CheckBox5->Checked());
    EXPECT_TRUE(s.Accelerating);
    EXPECT_EQ(w.Edit9->Text(), std::to_string(expected));
    const std::string line = "137:4:" + sj("Ｆ１１キースクロール加速増速");
    EXPECT_EQ(w.SettingsMemo->lines(), (std::vector<std::string>{sj("999:＜番号付き表示設定ファイル２＞"), line}));
    std::vector<std::string> toC;
    for (const auto& [to, bytes] : sends(lan, kMonitorPort))
        if (to == kC)
            toC.push_back(bytes);
    // The members get the setting as a small file: the header line, the changed line, then the
    // closing word. The order matters, and the two lines are the same as those in SettingsMemo.
    EXPECT_EQ(toC, (std::vector<std::string>{"$set$" + sj("999:＜番号付き表示設定ファイル２＞"), "$set$" + line, "$end$"}));

    // A factor past any step gives no overflow: a step within the bounds.
    w.Edit93->setText("2000000000");
    click(Qt::Key_F11);
    // Multiplied by just 2, the factor would give 4,000,000,000, above the 2,147,483,647 that a
    // 32-bit int holds. A wrapped product could be zero or negative, so the lower bound is checked
    // as well as the upper.
    const int step = text::strToInt(w.Edit9->Text());
    EXPECT_GT(step, 0);
    EXPECT_LE(step, caption::kMaxScrollParameter);
}

// ---------------------------------------------------------------------------
// Beside a display edition

TEST(InputCommitBesideDisplayTest, ALineTypedHereIsSeenByThePartnerAndTheDisplayAndTakenBack)
{
    Lan lan;
    OlderStation a(lan, "A", {"192.168.1.10/24"});
    OlderStation b(lan, "B", {"192.168.1.11/24"});
    Station d(lan, "D", {"192.168.1.20/24"});
    ASSERT_TRUE(d.start(lan.clock));
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_TRUE(b.start(lan.clock));
    // No slots are filled by hand here; the stations must have found each other in this time, or
    // the slot checks below stop the test.
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    // A and B partners, D a checked member of A.
    const int aSlotOfB = a.w().memberSlotOf("192.168.1.11");
    const int bSlotOfA = b.w().memberSlotOf("192.168.1.10");
    ASSERT_GE(a.w().memberSlotOf("192.168.1.20"), 0);
    // The slot number goes on to makePartner, so a station that was not found must end the test
    // before that call.
    ASSERT_GE(aSlotOfB, 0);
    ASSERT_GE(bSlotOfA, 0);
    a.w().MemberTable.makePartner(aSlotOfB);
    a.w().NMUDP2->setRemoteHost("192.168.1.11");
    b.w().MemberTable.makePartner(bSlotOfA);
    b.w().NMUDP2->setRemoteHost("192.168.1.10");
    for (older::Tvesk2e* w : {&a.w(), &b.w()})
        w->RichEdit2->clear();
    d.w().RichEdit2->clear();
    lan.lan.clearSent();

    a.w().RichEdit1->setText(sj("あいう"));
    a.w().CommitInputPart();
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().RichEdit2->Text(), sj("あいう") + "\r\n");
    EXPECT_EQ(b.w().RichEdit2->Text(), sj("あいう") + "\r\n");
    // The line is searched for, not compared as a whole, since the display edition may keep other
    // text or marks around it.
    EXPECT_NE(d.w().RichEdit2->Text().find(sj("あいう")), std::string::npos);
    // The blank is the last message on this port, so nothing A sent afterwards could show the
    // committed text to the partner again.
    EXPECT_EQ(sentTo(lan, kMonitorPort).back().bytes, " ");

    a.w().UndoLastInput(false);
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().RichEdit1->Text(), sj("あいう"));
    EXPECT_EQ(a.w().RichEdit2->Text(), "");
    EXPECT_EQ(b.w().RichEdit2->Text(), "");
    // The undo has to reach the display edition too, not just the older programs, so its line must
    // be gone there as well.
    EXPECT_EQ(d.w().RichEdit2->Text().find(sj("あいう")), std::string::npos);
}

} // namespace
} // namespace mirelo::testing
