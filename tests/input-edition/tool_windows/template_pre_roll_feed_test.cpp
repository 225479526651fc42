// The template pre-roll's monitor feed: the line windows around the caret,
// the datagrams of a key release to the members or the partner, the own
// monitor window, the receivers in another input edition, the switches
// and their notices, and the monitor window's own controls.
#include "fixtures.h"

#include "input-edition/tool_windows/template_roll.h"
#include "platform/values/virtual_key_codes.h"
#include "suite/lan/comm_cipher.h"

#include <QTest>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
using input::TForm11;
using input::TForm3;
namespace roll = input::roll;

// The caret's own line and the lines after it go to the first port, the lines before it to the
// second. A release therefore feeds two separate streams, each opened by its own clear token.
constexpr int kLower = 6734, kUpper = 6735;
const std::string kMember = "192.168.1.30";

// Runs one of the two window functions over a plain list in place of a roll. The factor m scales
// the window: up to 5*m lines from the caret on, and 2*m lines before it. The upper window takes
// no line count, since it looks backwards from the caret. When given, reads counts the calls to
// the line reader.
Lines rollLines(const Lines& lines, int lineCount, int caret, int m, bool upper, int* reads = nullptr)
{
    const roll::LineReader line = [&](int i) {
        if (reads)
            ++*reads;
        // An index past the end reads as an empty line, so a caret on line N of an N-line roll
        // stays valid.
        return i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : std::string();
    };
    return upper ? roll::monitorUpperLines(line, caret, m) : roll::monitorLowerLines(lineCount, line, caret, m);
}

// ---------------------------------------------------------------------------
// The line windows, the texts a line goes as, the pane's capacity

TEST(PreRollFeedLines, TheLowerAndUpperWindowsAroundTheCaret)
{
    const Lines abc = {"A", "B", "C"};
    struct Case {
        const char* name;
        int caret, m;
        Lines lower, upper;
    } cases[] = {
        {"line 1", 1, 1, {"B", "C", ""}, {" ", "A"}},
        {"line 0: two blanks above", 0, 1, {"A", "B", "C", ""}, {" ", " "}},
        {"line N: the empty line alone", 3, 1, {""}, {"B", "C"}},
        {"doubled on line 1", 1, 2, {"B", "C", ""}, {" ", " ", " ", "A"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rollLines(abc, 3, c.caret, c.m, false), c.lower) << c.name;
        EXPECT_EQ(rollLines(abc, 3, c.caret, c.m, true), c.upper) << c.name;
    }
    Lines many;
    for (int i = 0; i < 30; ++i)
        many.push_back(std::to_string(i));
    // The counter runs on over both calls: 10 lines from 12 to 21 and 4 lines from 8 to 11 make
    // 14. A window function that walked the whole roll would read 30 or more.
    int reads = 0;
    const Lines lower = rollLines(many, 30, 12, 2, false, &reads);
    const Lines upper = rollLines(many, 30, 12, 2, true, &reads);
    EXPECT_EQ(lower, (Lines{"12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}));
    EXPECT_EQ(upper, (Lines{"8", "9", "10", "11"}));
    EXPECT_EQ(reads, 14) << "only the lines that go are read";
}

TEST(PreRollFeedLines, ALineThatTheReceiversWouldDropGoesAsTheWarning)
{
    const std::string warning = roll::monitorLongLineText();
    EXPECT_EQ(warning, sj("［警告］前ロールの１行の文字数が１０２４バイト以上です。"));
    // Without the cipher the limit applies to the line itself, so 1023 bytes pass and 1024 do not.
    // With it the limit applies to the enciphered size, which already reaches 1024 for a line of
    // 766 bytes.
    struct Case {
        std::size_t bytes;
        bool cipher, replaced;
    } cases[] = {
        {1023, false, false}, {1024, false, true}, {765, true, false}, {766, true, true}, {1024, true, true},
    };
    for (const Case& c : cases) {
        const std::string line(c.bytes, 'x');
        EXPECT_EQ(roll::monitorFeedText(line, c.cipher), c.replaced ? warning : line) << c.bytes << " " << c.cipher;
    }
    // The bound is the comm cipher's own: 765 bytes stay below the ports'
    // 1024, 766 reach it.
    EXPECT_LT(lan::EncryptCommText(std::string(765, 'x'), 765, "phrase", 0).size(), roll::kMonitorDatagramLimit);
    EXPECT_EQ(lan::EncryptCommText(std::string(766, 'x'), 766, "phrase", 0).size(), roll::kMonitorDatagramLimit);
}

TEST(PreRollFeedLines, APaneDropsWholeOldestLinesAndKeepsTheNewest)
{
    // The capacity counts the line breaks too. Three lines of 4 bytes make 12: a capacity of 8 is
    // met by dropping one line, while 5 needs two dropped, because 8 bytes would still be too
    // many. The cut falls on a line boundary even when that leaves room unused.
    struct Case {
        const char* text;
        std::size_t capacity, drop;
    } cases[] = {
        {"aa\r\nbb\r\n", 8, 0},
        {"aa\r\nbb\r\ncc\r\n", 8, 4},
        {"aa\r\nbb\r\ncc\r\n", 5, 8},
        {"aa\r\nbbbbbbbbbb\r\n", 4, 4}, // the newest stays, too large or not
        {"", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roll::monitorPaneBytesToDrop(c.text, c.capacity), c.drop) << c.text;
}

// ---------------------------------------------------------------------------
// A key release in a roll of input edition A

struct Feed : SettledInput {
    // This host stands at the address of the checked slot. The second slot is filled but
    // unchecked, so tests can tell a feed to the members from one to all slots.
    RawHost member{lan, kMember};
    TForm11& f() { return p().templatePreRollWindow(); }
    TForm3& monitor() { return p().templatePreRollMonitorWindow(); }
    void SetUp() override
    {
        SettledInput::SetUp();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}, {"192.168.1.31", false}});
        w().CheckBox19->setChecked(false); // the switches' notices
        f().RichEdit1->setText("A\r\nB\r\nC");
        // Records from the start-up and from the settings above would otherwise count as part of
        // the first feed.
        lan.lan.clearSent();
    }
    // Roll k's caret to the start of line i, and the key let go there.
    void releaseOn(int k, int i)
    {
        // The key handler is called directly, so the caret stays on line i; a real Down key would
        // first move it to the next line. selectLine leaves the line selected, which is why the
        // selection is collapsed before the release.
        ui::RichEdit& r = *f().rollBox(k);
        r.selectLine(i);
        r.setSelLength(0);
        r.OnKeyUp(ui::kVkDown);
        lan.clock.runUntilIdle();
    }
    // Reads the log without emptying it, so a test that checks two feeds to the same address has
    // to clear the log between them.
    Lines sent(int port, const std::string& to = kMember)
    {
        Lines out;
        for (const net::SentRecord& r : sentTo(lan, port))
            if (r.toAddress == to)
                out.push_back(r.bytes);
        return out;
    }
    static Lines wire(Lines texts)
    {
        for (std::string& t : texts)
            t = t.empty() ? sj("$改行$") : t == "clear" ? sj("$消去$") : t;
        return texts;
    }
};

TEST_F(Feed, TheDownKeyOnTheRollSendsTheLinesAroundTheCaretAndItsCueToTheMembers)
{
    f().CheckBox9->setChecked(true);
    f().CheckBox19->setChecked(true); // cues "送" from roll 1
    f().RadioButton9->setChecked(true);
    f().Show();
    ui::RichEdit& r = *f().RichEdit1;
    r.SetFocus();
    r.setSelStart(0);
    QTest::keyClick(r.widget(), Qt::Key_Down);
    lan.clock.runUntilIdle();
    ASSERT_EQ(r.lineAt(r.SelStart()), 1);
    const Lines lower = sent(kLower);
    ASSERT_EQ(lower.size(), 4u);
    // Checks the clear token byte by byte, independently of the sj() conversion that wire() relies
    // on.
    EXPECT_EQ(lower[0], std::string("\x24\x8f\xc1\x8b\x8e\x24"));
    EXPECT_EQ(lower, wire({"clear", "B", "C", ""}));
    const Lines upper = sent(kUpper);
    ASSERT_EQ(upper.size(), 3u);
    EXPECT_EQ(upper[1], std::string("\x20"));
    EXPECT_EQ(upper, wire({"clear", " ", "A"}));
    EXPECT_TRUE(sent(kLower, "192.168.1.31").empty()) << "an unchecked slot";
    // The cue shares the key release with the feed but has its own port and carries just the line
    // index, here "1".
    EXPECT_EQ(sent(6720), Lines{"\x31"}) << "the cue, the caret's line";
}

TEST_F(Feed, EachRollFeedsAtEachReleaseAndTheDoubledCountsHold)
{
    f().CheckBox9->setChecked(true);
    f().RichEdit3->setText("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm");
    w().CheckBox48->setChecked(true);
    releaseOn(2, 1);
    EXPECT_EQ(sent(kLower), wire({"clear", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}));
    EXPECT_EQ(sent(kUpper), wire({"clear", " ", " ", " ", "a"}));
    lan.lan.clearSent();
    w().CheckBox48->setChecked(false);
    // The final break makes a fourth, empty line at index 3. It must go once: the line under the
    // caret is already the empty one past the text, and no second one follows.
    f().RichEdit1->setText("A\r\nB\r\nC\r\n");
    releaseOn(0, 3); // the empty line after the final break
    EXPECT_EQ(sent(kLower), wire({"clear", ""}));
    EXPECT_EQ(sent(kUpper), wire({"clear", "B", "C"}));
}

TEST_F(Feed, PartnerOnlyGoesToThePartnerAndWithoutOneNowhereWhileTheOwnPanesFill)
{
    // The own monitor is filled from the same lines but does not depend on a datagram having gone
    // out, so the panes show the feed even while there is no partner.
    f().CheckBox11->setChecked(true);
    f().CheckBox10->setChecked(true);
    releaseOn(0, 1);
    EXPECT_TRUE(sentTo(lan, kLower).empty());
    EXPECT_TRUE(sentTo(lan, kUpper).empty());
    EXPECT_EQ(monitor().RichEdit1->lines(), (Lines{"B", "C", ""}));
    EXPECT_EQ(monitor().RichEdit2->lines(), (Lines{" ", "A"}));

    // The partner gets the address of the unchecked slot, which shows that the check mark does not
    // matter on this path.
    w().MemberTable.makePartner(1);
    w().NMUDP2->setRemoteHost("192.168.1.31");
    releaseOn(0, 0);
    EXPECT_EQ(sent(kLower, "192.168.1.31"), wire({"clear", "A", "B", "C", ""}));
    EXPECT_TRUE(sent(kLower).empty()) << "the members get nothing";
    // Two lines, not four: the " " and "A" of the release before are gone.
    EXPECT_EQ(monitor().RichEdit2->lines(), (Lines{" ", " "})) << "emptied before each feed";
}

TEST_F(Feed, WithTheCipherOnALineTheReceiversWouldDropGoesAsTheWarning)
{
    w().LanStation.setPassPhrase("phrase");
    w().CheckBox42->setChecked(true);
    f().CheckBox9->setChecked(true);
    f().CheckBox10->setChecked(true);
    f().RichEdit1->setText(std::string(765, 'a') + "\r\n" + std::string(766, 'b') + "\r\n" + std::string(1024, 'c'));
    lan.lan.clearSent();
    releaseOn(0, 0);
    Lines lower;
    // The size is checked on the enciphered datagram, since that is what the receiving port
    // measures; the text is compared after deciphering with the station's own phrase.
    for (const std::string& d : sent(kLower)) {
        EXPECT_LT(d.size(), 1024u);
        lower.push_back(w().LanStation.decipher(d));
    }
    const std::string warning = roll::monitorLongLineText();
    EXPECT_EQ(lower, wire({"clear", std::string(765, 'a'), warning, warning, ""}));
    EXPECT_EQ(monitor().RichEdit1->lines(), (Lines{std::string(765, 'a'), warning, warning, ""})) << "as it went";
}

TEST_F(Feed, TheSwitchesExcludeEachOtherAndExplainOnlyWhenAsked)
{
    f().CheckBox9->setChecked(true);
    f().CheckBox11->setChecked(true);
    EXPECT_FALSE(f().CheckBox9->Checked());
    f().CheckBox9->setChecked(true);
    EXPECT_FALSE(f().CheckBox11->Checked());
    f().CheckBox10->setChecked(true);
    EXPECT_TRUE(a.dialogs.shown.empty()) << "the warning switch is off";

    // Notices are switched on before the boxes are cleared, so a notice raised by turning one off
    // would show up in the total of three. The same holds below, where checking CheckBox11
    // unchecks CheckBox9.
    w().CheckBox19->setChecked(true);
    for (ui::CheckBox* c : {f().CheckBox9, f().CheckBox11, f().CheckBox10})
        c->setChecked(false);
    f().CheckBox9->setChecked(true);
    f().CheckBox11->setChecked(true);
    f().CheckBox10->setChecked(true);
    EXPECT_EQ(a.dialogs.countContaining(sj("前ロールのカーソル位置の前２行と後５行を入力班全員に送信します。")), 1);
    EXPECT_EQ(a.dialogs.countContaining(sj("前ロールのカーソル位置の前２行と後５行をパートナーに送信します。")), 1);
    EXPECT_EQ(a.dialogs.countContaining(sj("他の人にどのように表示されているか確認するためです。")), 1);
    EXPECT_EQ(a.dialogs.shown.size(), 3u) << "turning off explains nothing";
}

// ---------------------------------------------------------------------------
// Input edition B receives what A sends

struct Receive : ::testing::Test {
    // Two complete input editions share one simulated network and hold each other as checked
    // members. The tests act on A's roll and read the result in B's monitor window, so sender and
    // receiver are checked together.
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputStation b{lan, "B", {"192.168.1.11/24"}};
    TForm11& fa() { return a.program->templatePreRollWindow(); }
    TForm3& mb() { return b.program->templatePreRollMonitorWindow(); }
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        for (InputStation* s : {&a, &b}) {
            input::Tvesk2e& w = s->w();
            w.CheckBox19->setChecked(false);
            setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                           {{s == &a ? "192.168.1.11" : "192.168.1.10", true}});
        }
        fa().CheckBox9->setChecked(true);
    }
    // Running the clock until idle also delivers the datagrams to B, so its panes are final when
    // this returns.
    void releaseOn(int i)
    {
        ui::RichEdit& r = *fa().RichEdit1;
        r.selectLine(i);
        r.setSelLength(0);
        r.OnKeyUp(ui::kVkDown);
        lan.clock.runUntilIdle();
    }
};

TEST_F(Receive, EachFeedReplacesThePanesAndAnEmptyLineShowsEmpty)
{
    // The caret's line is itself empty, so it crosses the network as a token and has to come out
    // as an empty first line. The second release then puts that line into the upper pane, where
    // the search for '$' looks for a token left as text.
    fa().RichEdit1->setText("A\r\n\r\nC");
    releaseOn(1);
    EXPECT_EQ(mb().RichEdit1->lines(), (Lines{"", "C", ""}));
    EXPECT_EQ(mb().RichEdit2->lines(), (Lines{" ", "A"}));
    releaseOn(2);
    EXPECT_EQ(mb().RichEdit1->lines(), (Lines{"C", ""}));
    EXPECT_EQ(mb().RichEdit2->lines(), (Lines{"A", ""}));
    EXPECT_EQ(mb().RichEdit2->Text().find('$'), std::string::npos) << "no token shows as text";
}

TEST_F(Receive, TheCipheredFeedShowsDecipheredAndAPaneKeepsItsCapacity)
{
    // Both ends need the same phrase and the cipher on, or B could not turn the datagrams back
    // into the lines.
    for (InputStation* s : {&a, &b}) {
        s->w().LanStation.setPassPhrase("phrase");
        s->w().CheckBox42->setChecked(true);
    }
    fa().RichEdit1->setText(sj("一\r\n二\r\n三"));
    releaseOn(2);
    EXPECT_EQ(mb().RichEdit1->lines(), (Lines{sj("三"), ""}));
    EXPECT_EQ(mb().RichEdit2->lines(), (Lines{sj("一"), sj("二")}));

    // Lines without a clear between them pile up to the pane's capacity,
    // the oldest going first.
    for (int i = 0; i < 30; ++i)
        fa().SendPreRollMonitorLower(std::string(300, static_cast<char>('A' + i)));
    lan.clock.runUntilIdle();
    // Calling the sender directly leaves out the clear token that a release sends first, so the
    // lines add up. Each takes 300 bytes and a break, and six make 1812. Of the 30 sent, those
    // with i from 24 to 29 remain; the two lines of the earlier release have gone as well.
    const Lines shown = mb().RichEdit1->lines();
    EXPECT_LE(mb().RichEdit1->Text().size(), TForm3::kLowerCapacity);
    ASSERT_EQ(shown.size(), 6u) << "six lines of 302 bytes";
    EXPECT_EQ(shown[0], std::string(300, 'A' + 24));
    EXPECT_EQ(shown[5], std::string(300, 'A' + 29));
}

TEST_F(Receive, AHostOutsideTheMemberSlotsChangesNoPane)
{
    fa().RichEdit1->setText("A\r\nB");
    releaseOn(0);
    const std::string before = mb().RichEdit1->Text();
    // The stranger uses the right ports and a valid clear token, so its address is what sets it
    // apart. An accepted clear would empty the lower pane, and an accepted "steer" would add a
    // line.
    RawHost stranger{lan, "192.168.1.77"};
    stranger.send(kLower, sj("$消去$"), "192.168.1.11");
    stranger.send(kLower, "steer", "192.168.1.11");
    stranger.send(kUpper, "steer", "192.168.1.11");
    EXPECT_EQ(mb().RichEdit1->Text(), before);
    EXPECT_EQ(mb().RichEdit2->lines(), (Lines{" ", " "}));
}

// ---------------------------------------------------------------------------
// The monitor window

TEST_F(SettledInput, ThePreRollMonitorStandsTopLeftAndSetsBothPanesLook)
{
    TForm3& m = p().templatePreRollMonitorWindow();
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Width(), 450);
    EXPECT_EQ(m.Height(), 230);
    EXPECT_TRUE(m.RichEdit1->ReadOnly() && m.RichEdit2->ReadOnly());
    EXPECT_FALSE(m.RichEdit1->TabStop() || m.RichEdit2->TabStop());

    // The look is taken from the first pane and compared with the second after the cancelled
    // dialogs, so this also shows that the two panes start out alike.
    const ui::FontSpec font = m.RichEdit1->font();
    const ui::Color colour = m.RichEdit1->color();
    m.Button1->Click(); // cancelled
    m.Button2->Click();
    EXPECT_EQ(m.RichEdit2->font(), font);
    EXPECT_EQ(m.RichEdit2->color(), colour);
    // No answers were queued for the first two clicks, which counts as cancelling. From here one
    // font and one colour are queued, one for each button, and a single answer must reach both
    // panes.
    ui::FontSpec chosen = font;
    chosen.Size = 18;
    a.dialogs.fontAnswers.push_back(chosen);
    a.dialogs.colorAnswers.push_back(255);
    m.Button1->Click();
    m.Button2->Click();
    for (ui::RichEdit* pane : {m.RichEdit1, m.RichEdit2}) {
        EXPECT_EQ(pane->font().Size, 18);
        EXPECT_EQ(pane->color(), 255);
    }
    m.CheckBox1->setChecked(true);
    EXPECT_TRUE(m.RichEdit1->WordWrap() && m.RichEdit2->WordWrap());
    m.CheckBox1->setChecked(false);
    EXPECT_FALSE(m.RichEdit1->WordWrap() || m.RichEdit2->WordWrap());
}

TEST_F(SettledInput, ThePreRollMonitorsSplittersLeaveTheirPanelsTwoPixels)
{
    TForm3& m = p().templatePreRollMonitorWindow();
    m.Show();
    // The drag goes 400 pixels up, further than the window's height of 230, so the panel is pushed
    // against its lower bound and stops at 2 pixels instead of vanishing.
    for (auto [splitter, panel] : {std::pair{m.Splitter1, m.Panel1}, std::pair{m.Splitter2, m.Panel2}}) {
        QWidget* bar = splitter->widget();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
        QTest::mouseMove(bar, QPoint(5, 1 - 400));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1 - 400));
        EXPECT_EQ(panel->Height(), 2);
    }
}

} // namespace
} // namespace mirelo::testing
