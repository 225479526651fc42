// The template pre-roll's cue linkage: a roll's caret line to the members
// after every key release, and a following roll that scrolls to the line
// it receives, a third of the way down its view.
#include "fixtures.h"

#include "platform/values/virtual_key_codes.h"

#include <QApplication>

namespace mirelo::testing {
namespace {

using input::TForm11;
using Lines = std::vector<std::string>;

constexpr int kCue = 6720;

// ---------------------------------------------------------------------------
// The cue as text and the third-of-the-view scroll

TEST(CueText, ACueIsAPlainDecimalLineIndexAndAnythingElseNamesNoLine)
{
    EXPECT_EQ(input::roll::cueText(0), "0");
    EXPECT_EQ(input::roll::cueText(41), "41");
    struct Case {
        std::string text;
        std::optional<int> line;
    };
    const Case cases[] = {
        {"0", 0},
        {"41", 41},
        {"007", 7},
        {std::string(250, '0') + "12345", 12345},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-1", std::nullopt},
        {"-0", 0},
        {"", std::nullopt},
        {"1a", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {sj("１"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(input::roll::readCue(c.text), c.line) << c.text;
}

TEST(CueText, TheLineStandsAThirdOfTheWayDownTheView)
{
    struct Case {
        int caret, first, client, font;
        int scroll;
    };
    const Case cases[] = {
        // A 12-pixel font gives lines of 20 pixels: 300 pixels hold 15, and
        // the line stands 5 below the top.
        {40, 30, 300, -12, 5},
        {40, 35, 300, -12, 0},
        {40, 40, 300, -12, -5},
        {0, 0, 300, -12, -5}, // the box stops at the first line
        {40, 0, 299, -12, 36}, // 14 lines: 4 below the top
        {40, 0, 300, -16, 36}, // lines of 25 pixels: 12 lines
        {40, 0, 0, -12, 40},
        {40, 0, 300, 0, 15}, // a font of no height still has its 4 pixels
    };
    for (const Case& c : cases)
        EXPECT_EQ(input::roll::cueScrollLines(c.caret, c.first, c.client, c.font), c.scroll)
            << c.caret << " " << c.first << " " << c.client << " " << c.font;
}

// ---------------------------------------------------------------------------
// Two input editions, each the other's member

std::string numberedLines(int count)
{
    std::string t;
    for (int i = 0; i < count; ++i)
        t += "line " + std::to_string(i) + "\r\n";
    return t;
}

struct CueLinkage : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputStation b{lan, "B", {"192.168.1.11/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        members(a, {{"192.168.1.11", true}, {"192.168.1.12", false}});
        members(b, {{"192.168.1.10", true}, {"192.168.1.13", false}});
        a.dialogs.clear();
        b.dialogs.clear();
        lan.lan.clearSent();
    }
    static void members(InputStation& s, const std::vector<std::pair<std::string, bool>>& slots)
    {
        input::Tvesk2e& w = s.w();
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       slots);
    }
    TForm11& fa() { return a.program->templatePreRollWindow(); }
    TForm11& fb() { return b.program->templatePreRollWindow(); }

    // A key let go in a roll.
    void release(ui::RichEdit& roll, int key = ui::kVkDown)
    {
        roll.OnKeyUp(key);
        lan.clock.runUntilIdle();
    }
    Lines cues()
    {
        Lines out;
        for (const net::SentRecord& r : sentTo(lan, kCue))
            out.push_back(r.toAddress + " " + r.bytes);
        lan.lan.clearSent();
        return out;
    }
    // B follows roll 1 in the view "１２", shown, its roll a long one.
    void follower()
    {
        TForm11& f = fb();
        f.Show();
        f.RichEdit1->setText(numberedLines(200));
        f.RichEdit1->setSelStart(0);
        f.RadioButton4->setChecked(true);
        f.CheckBox20->setChecked(true);
        f.RadioButton12->setChecked(true);
        b.dialogs.clear();
    }
    void cueFrom(RawHost& host, const std::string& bytes) { host.send(kCue, bytes, "192.168.1.11"); }
    int caretLine(ui::RichEdit& r) { return r.lineAt(r.SelStart()); }
};

TEST_F(CueLinkage, OnlyTheChosenRollSendsItsCaretLineAtEveryKeyRelease)
{
    TForm11& f = fa();
    f.RichEdit1->setText("a\r\nb\r\nc\r\n");
    f.RichEdit2->setText("x\r\ny\r\nz\r\nw");
    f.RichEdit2->selectLine(2);
    f.RichEdit2->setSelLength(0);

    release(*f.RichEdit2);
    EXPECT_EQ(cues(), Lines{}) << "\"送\" off";
    f.CheckBox19->setChecked(true);
    release(*f.RichEdit2);
    EXPECT_EQ(cues(), Lines{}) << "no send roll chosen";

    f.RadioButton10->setChecked(true);
    release(*f.RichEdit1);
    release(*f.RichEdit3);
    EXPECT_EQ(cues(), Lines{}) << "releases in other rolls";
    // Every key, also when the caret did not move; to the checked member
    // only, as it is, whatever the cipher and the channel.
    a.w().CheckBox42->setChecked(true);
    a.w().ComboBox2->chooseItem(3);
    lan.clock.runUntilIdle();
    members(a, {{"192.168.1.11", true}, {"192.168.1.12", false}});
    lan.lan.clearSent();
    release(*f.RichEdit2, 'A');
    release(*f.RichEdit2, ui::kVkShift);
    EXPECT_EQ(cues(), (Lines{"192.168.1.11 2", "192.168.1.11 2"}));
    f.RichEdit2->selectLine(0);
    f.RichEdit2->setSelLength(0);
    release(*f.RichEdit2, ui::kVkUp);
    f.RichEdit2->setSelStart(static_cast<int>(f.RichEdit2->Text().size()));
    release(*f.RichEdit2, ui::kVkEnd);
    EXPECT_EQ(cues(), (Lines{"192.168.1.11 0", "192.168.1.11 3"}));
}

TEST_F(CueLinkage, TheFollowRollGoesToTheLineAThirdOfTheWayDownItsView)
{
    follower();
    TForm11& f = fb();
    ui::RichEdit& r = *f.RichEdit1;
    // A client height of 300 pixels with the 12-pixel font: 15 lines.
    f.setHeight(f.Height() + 300 - r.clientHeight());
    ASSERT_EQ(r.clientHeight(), 300);
    ASSERT_EQ(r.fontHeight(), -12);
    RawHost peerA(lan, "192.168.1.10");

    cueFrom(peerA, "100");
    EXPECT_EQ(caretLine(r), 100);
    EXPECT_EQ(r.SelLength(), 0);
    EXPECT_EQ(r.TopLine(), 95) << "5 lines below the top";
    // From below as from above.
    cueFrom(peerA, "40");
    EXPECT_EQ(caretLine(r), 40);
    EXPECT_EQ(r.TopLine(), 35);
    // The first line cannot stand lower than the top.
    cueFrom(peerA, "0");
    EXPECT_EQ(r.SelStart(), 0);
    EXPECT_EQ(r.TopLine(), 0);
    // Beyond the end: the last line.
    cueFrom(peerA, "100000");
    EXPECT_EQ(caretLine(r), 199);
    EXPECT_FALSE(f.CheckBox21->Checked());
    EXPECT_TRUE(b.dialogs.shown.empty());
}

TEST_F(CueLinkage, ARollFollowsOnlyWhileItsViewShowsIt)
{
    follower();
    TForm11& f = fb();
    RawHost peerA(lan, "192.168.1.10");
    struct Case {
        ui::RadioButton* view;
        ui::RadioButton* roll;
        bool follows;
    };
    const Case cases[] = {
        {f.RadioButton2, f.RadioButton12, false}, {f.RadioButton4, f.RadioButton12, true},
        {f.RadioButton1, f.RadioButton12, true},  {f.RadioButton5, f.RadioButton12, true},
        {f.RadioButton3, f.RadioButton12, false}, {f.RadioButton1, f.RadioButton13, false},
        {f.RadioButton4, f.RadioButton13, true},  {f.RadioButton3, f.RadioButton14, true},
        {f.RadioButton4, f.RadioButton14, false}, {f.RadioButton5, f.RadioButton14, true},
    };
    int line = 10;
    for (const Case& c : cases) {
        c.view->setChecked(true);
        c.roll->setChecked(true);
        const int k = c.roll == f.RadioButton12 ? 0 : c.roll == f.RadioButton13 ? 1 : 2;
        ui::RichEdit& r = *f.rollBox(k);
        r.setText(numberedLines(60));
        r.setSelStart(0);
        cueFrom(peerA, std::to_string(++line));
        EXPECT_EQ(caretLine(r), c.follows ? line : 0) << c.view->Caption() << " roll " << k + 1;
    }
}

TEST_F(CueLinkage, NothingMovesForAStrangerABadCueAHiddenWindowOrWithoutReceiving)
{
    follower();
    TForm11& f = fb();
    ui::RichEdit& r = *f.RichEdit1;
    RawHost stranger(lan, "192.168.1.99");
    RawHost uncheckedMember(lan, "192.168.1.13");
    RawHost peerA(lan, "192.168.1.10");

    cueFrom(stranger, "50");
    EXPECT_EQ(caretLine(r), 0) << "not one of ours";
    cueFrom(uncheckedMember, "50");
    EXPECT_EQ(caretLine(r), 50) << "a slot's address, checked or not";
    for (const std::string& bad : Lines{"-3", "abc", "1a", "", std::string("\0" "7", 2)})
        cueFrom(peerA, bad);
    EXPECT_EQ(caretLine(r), 50);
    EXPECT_TRUE(b.dialogs.shown.empty()) << "no message box from a datagram";

    // 255 bytes are read; 256 are dropped unread.
    cueFrom(peerA, std::string(253, '0') + "60");
    EXPECT_EQ(caretLine(r), 60);
    cueFrom(peerA, std::string(254, '0') + "70");
    EXPECT_EQ(caretLine(r), 60);
    // The text ends at its first zero byte.
    cueFrom(peerA, std::string("80\0" "9", 4));
    EXPECT_EQ(caretLine(r), 80);

    f.CheckBox20->setChecked(false);
    cueFrom(peerA, "90");
    EXPECT_EQ(caretLine(r), 80) << "\"受\" off";
    f.CheckBox20->setChecked(true);
    f.Hide();
    cueFrom(peerA, "90");
    EXPECT_EQ(caretLine(r), 80) << "hidden";
    f.Show();
    f.RadioButton12->setChecked(false);
    f.RadioButton13->setChecked(false);
    f.RadioButton14->setChecked(false);
    cueFrom(peerA, "90");
    EXPECT_EQ(caretLine(r), 80) << "no follow roll";
}

TEST_F(CueLinkage, TheHighlightSelectsTheLineWithItsBreakAndTakesTheFocus)
{
    follower();
    TForm11& f = fb();
    ui::RichEdit& r = *f.RichEdit1;
    f.CheckBox21->setChecked(true);
    b.w().widget()->activateWindow();
    QApplication::processEvents();
    b.w().RichEdit1->SetFocus();
    ASSERT_TRUE(b.w().RichEdit1->Focused());
    RawHost peerA(lan, "192.168.1.10");
    cueFrom(peerA, "12");
    QApplication::processEvents();
    EXPECT_TRUE(r.Focused()) << "typing in the main window is interrupted";
    EXPECT_EQ(caretLine(r), 12);
    EXPECT_EQ(r.SelText(), "line 12\r\n");
    // The last line of a roll without a final break: as far as the text goes.
    r.setText("one\r\ntwo");
    cueFrom(peerA, "5");
    EXPECT_EQ(r.SelText(), "two");
}

TEST_F(CueLinkage, TwoWindowsFollowEachOtherOverTheLan)
{
    follower();
    TForm11& f = fa();
    f.RichEdit1->setText(numberedLines(200));
    f.CheckBox19->setChecked(true);
    f.RadioButton9->setChecked(true);
    f.RichEdit1->selectLine(77);
    f.RichEdit1->setSelLength(0);
    release(*f.RichEdit1);
    EXPECT_EQ(caretLine(*fb().RichEdit1), 77);
}

// Numbering lets events run between the lines: a cue from A that arrives
// in the middle moves B's caret, and every line still gets its own number.
TEST_F(CueLinkage, ACueArrivingWhileTheFollowRollIsNumberedMovesTheCaretAndTheNumbersStayRight)
{
    follower();
    TForm11& f = fb();
    f.RichEdit1->setText("a\r\nb\r\nc\r\nd");
    f.RichEdit1->setSelStart(0);
    f.RadioButton6->setChecked(true);
    b.dialogs.defaultAnswer = ui::MsgResult::Yes;
    int edits = 0;
    int caretAfterCue = -1;
    f.RichEdit1->OnChange = [&] {
        if (++edits != 2)
            return;
        fa().SendPreRollCue("3");
        lan.clock.post([&] { caretAfterCue = caretLine(*f.RichEdit1); });
    };
    f.Button97Click();
    f.RichEdit1->OnChange = nullptr;
    lan.clock.runUntilIdle();
    EXPECT_EQ(f.RichEdit1->Text(), "[0001]a\r\n[0002]b\r\n[0003]c\r\n[0004]d");
    EXPECT_EQ(caretAfterCue, 3) << "the cue was followed in the middle of the numbering";
}

TEST_F(CueLinkage, TurningASwitchOnShowsItsNoteWhileMessagesAreOn)
{
    TForm11& f = fa();
    struct Case {
        ui::CheckBox* box;
        const char* start;
    };
    const Case cases[] = {
        {f.CheckBox19, "「送」(送信)のチェックを入れて、下のロールを指定すると、\n入力班全員に"},
        {f.CheckBox20, "「受」(受信)のチェックを入れて、下のロールを指定すると、\n送信されて来た"},
        {f.CheckBox21, "「連動行反転」のチェックを入れておくと、\n「前ロール連動」で"},
    };
    for (const Case& c : cases) {
        a.w().CheckBox19->setChecked(true);
        c.box->setChecked(true);
        EXPECT_EQ(a.dialogs.countContaining(sj(c.start)), 1) << c.start;
        c.box->setChecked(false);
        a.w().CheckBox19->setChecked(false);
        c.box->setChecked(true);
        c.box->setChecked(false);
        EXPECT_EQ(a.dialogs.countContaining(sj(c.start)), 1) << "off, or messages off: nothing";
    }
    // A roll chosen leaves the tab order.
    f.RadioButton11->setChecked(true);
    EXPECT_FALSE(f.RadioButton11->TabStop());
}

} // namespace
} // namespace mirelo::testing
