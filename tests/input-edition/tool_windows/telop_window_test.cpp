// The input edition's telop window: the blocks it sends (typed here from
// what the window must send, not made by the code under test), its option
// rules, what a received block does, and the run in virtual time.
#include "fixtures.h"

#include "suite/telop/telop.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The fixture puts both in the member slots, but only the first is checked and has a host on the
// LAN.
const char* const kMember = "192.168.1.99";
const char* const kSecond = "192.168.1.98";

// The window under test is the input edition's own; the member is a raw host that sends lines as
// given, so a test can send broken or unfinished blocks. Outgoing blocks are read from the LAN's
// record. Incoming ones go through receive and show in the window's boxes, bounds and timer.
struct TelopWindow : SettledInput {
    RawHost member{lan, kMember};
    void SetUp() override
    {
        SettledInput::SetUp();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}, {kSecond, false}});
        // The base fixture's start and the slot changes may already have sent something; the tests
        // compare complete records, so these must begin empty.
        lan.lan.clearSent();
    }
    input::TForm15& t() { return p().telopWindow(); }
    // What went out on the telop ports, to one address.
    Lines sentTo(const std::string& address)
    {
        Lines out;
        // Takes in both 6731, the members' port, and 7931, the port of the copy to this PC; the
        // address then tells the two apart. The lines keep the order in which they were sent.
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toAddress == address && (r.toPort == 6731 || r.toPort == 7931))
                out.push_back(r.bytes);
        return out;
    }
    // A block from the member, line by line.
    void receive(const Lines& lines)
    {
        for (const std::string& l : lines)
            member.send(6731, l);
        member.send(6731, "$end$");
    }
};

// A line is number, value and remark, parted by colons; the remark changes with the value, so it
// is compared too. The order is part of the expectation: tests take lines by index, with the text
// at 5, the basic settings 506 to 517 at 14 to 25, the command at 26 and "$end$" at 27. A line put
// in or moved here shifts those indexes.
Lines defaultShowBlock()
{
    return {
        sj("999:＜番号付き表示設定ファイル２＞"),
        sj("500:100:ウィンドウの高さ"),
        sj("501:640:ウィンドの幅"),
        sj("502:0:ウィンドの縦位置"),
        sj("503:0:ウィンドの横位置"),
        sj("504:ここにお知らせを入力します。（最大５００文字）:表示文字列"),
        sj("505:true:終了時消す"),
        sj("518:true:メインウィンドの上に表示"),
        sj("519:true:表示後元位置に戻る"),
        sj("520:true:表示後設定画面に戻る"),
        sj("521:false:左端で止めない"),
        sj("522:true:表示高さの自動設定する"),
        sj("523:true:戻った時に高さを初期値にする"),
        sj("524:false:メインウィンドの下ではない"),
        sj("506:false:loopしない"),
        sj("507:true:前面表示する"),
        sj("508:0:ループ"),
        sj("509:50:スクロール間隔"),
        sj("510:3:スクロール移動量"),
        sj("511:ＭＳ Ｐゴシック:表示のフォントの種類"),
        sj("512:-2147483640:表示のフォントの色"),
        sj("513:36:表示のフォントサイズ"),
        sj("514:16777215:背景色"),
        sj("515:!fsbold:表示部のフォントスタイル：ｂｏｌｄ"),
        sj("516:!fsItalic:表示部のフォントスタイル：Ｉｔａｌｉｃ"),
        sj("517:!fsUnderline:表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"),
        sj("900:true:表示"),
        "$end$",
    };
}

TEST_F(TelopWindow, SendSendsTheWholeBlockToTheMembersAndWithoutBasicSettingsSixteen)
{
    t().SendTelop();
    EXPECT_EQ(sentTo(kMember), defaultShowBlock());
    EXPECT_TRUE(sentTo(kSecond).empty()) << "an unchecked slot";
    EXPECT_TRUE(sentTo("127.0.0.1").empty()) << "no copy while the switch is off";

    lan.lan.clearSent();
    t().CheckBox7->setChecked(false);
    t().SendTelop();
    Lines want = defaultShowBlock();
    want.erase(want.begin() + 14, want.begin() + 26);
    EXPECT_EQ(sentTo(kMember).size(), 16u);
    EXPECT_EQ(sentTo(kMember), want);
}

TEST_F(TelopWindow, ALineOfTenColonsIsRefusedWithItsMessageAndTheOthersGo)
{
    w().CheckBox19->setChecked(true);
    // The text's own colons travel full width: a font name is what can
    // still carry ten of them.
    ui::FontSpec f = t().Image2->font();
    // The name has eight colons; the one behind "511" and the one before the remark make ten, the
    // first count refused.
    f.Name = "a:b:c:d:e:f:g:h:i";
    t().Image2->setFont(f);
    a.dialogs.clear();
    t().SendTelop();
    const Lines went = sentTo(kMember);
    // One line of 28 is held back and the block still goes, command included. This differs from a
    // text that is too long, which stops the whole block.
    EXPECT_EQ(went.size(), 27u);
    for (const std::string& l : went)
        EXPECT_NE(l.substr(0, 4), "511:");
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.countContaining(sj("テロップ文の半角カンマの数が多すぎます。")), 1);

    // With the pre-roll's switch on, it goes.
    lan.lan.clearSent();
    p().templatePreRollWindow().CheckBox23->setChecked(true);
    t().SendTelop();
    EXPECT_EQ(sentTo(kMember).size(), 28u);
}

TEST_F(TelopWindow, ABlockTheReceiversWouldDropIsRefusedBeforeItsFirstLineLeaves)
{
    // "504:" and ":表示文字列" take 15 bytes: a text of 750 bytes makes a
    // line of 765, enciphered 1020 bytes; one more byte makes it 1024,
    // which every member drops while the show command would still arrive.
    w().CheckBox60->setChecked(true);
    // The lengths lie on both sides of the 1024-byte limit. A text of 1000 bytes makes a line of
    // 1015, which fits in clear, so the same text passes or fails by the cipher switch alone.
    struct Case {
        const char* name;
        std::size_t textBytes;
        bool cipher;
        bool goes;
    };
    const Case cases[] = {
        {"the box's longest text in clear", 1000, false, true},
        {"enciphered to 1020 bytes", 750, true, true},
        {"enciphered to 1024 bytes", 751, true, false},
        {"the box's longest text enciphered", 1000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox42->setChecked(c.cipher);
        // Half of it double-byte: the box counts bytes.
        std::string text;
        // Double-byte characters fill up to half the length and "x" fills the rest, so odd lengths
        // come out exact: for 751 the half is 375, the loop stops at 374 bytes and 377 letters
        // follow.
        while (text.size() + 2 <= c.textBytes / 2)
            text += sj("字");
        text += std::string(c.textBytes - text.size(), 'x');
        t().Edit1->setText(text);
        ASSERT_EQ(t().Edit1->Text().size(), c.textBytes);
        lan.lan.clearSent();
        a.dialogs.clear();
        t().SendTelop();
        const Lines toMember = sentTo(kMember);
        if (c.goes) {
            EXPECT_EQ(toMember.size(), 28u);
            // The switch for the copy is on, so this PC gets the same 28 lines; in a refused case
            // it must get none either.
            EXPECT_EQ(sentTo("127.0.0.1").size(), 28u);
            for (const std::string& l : toMember)
                EXPECT_LT(l.size(), 1024u);
            EXPECT_TRUE(a.dialogs.shown.empty());
        } else {
            EXPECT_TRUE(toMember.empty()) << "not one line of it";
            EXPECT_TRUE(sentTo("127.0.0.1").empty());
            ASSERT_EQ(a.dialogs.shown.size(), 1u);
            EXPECT_EQ(a.dialogs.countContaining(sj("お知らせの文字列が長すぎるため送信できません。")), 1);
        }
    }
}

TEST_F(TelopWindow, TheStopBlockCarriesAnEmptyTextAndTheStopCommand)
{
    t().SendTelopStop();
    const Lines went = sentTo(kMember);
    ASSERT_EQ(went.size(), 28u);
    EXPECT_EQ(went[5], sj("504::表示文字列"));
    EXPECT_EQ(went[26], sj("901:true:停止"));
    EXPECT_EQ(t().Edit1->Text(), "");
}

// While CheckBox6 is on, a change of a geometry box sends a short block at once. It goes to the
// partner's slot and not to the other checked member.
TEST_F(TelopWindow, ThePlacementStreamGoesToThePartnerSlotOnly)
{
    w().MemberSlots[1].setMember(true);
    w().MemberTable.makePartner(1);
    t().CheckBox6->setChecked(true);
    // Cleared after the switch goes on, so that what is compared is the block from the change of
    // Edit5 alone.
    lan.lan.clearSent();
    t().Edit5->setText("120");
    const Lines want{
        sj("999:＜番号付き表示設定ファイル２＞"), sj("518:false:メインウィンドの上ではない"),
        sj("522:false:表示高さの自動設定しない"), sj("524:false:メインウィンドの下ではない"),
        sj("500:120:ウィンドウの高さ"),         sj("501:640:ウィンドの幅"),
        sj("502:0:ウィンドの縦位置"),           sj("503:0:ウィンドの横位置"),
        sj("900:true:表示"),                    "$end$"};
    EXPECT_EQ(sentTo(kSecond), want);
    EXPECT_TRUE(sentTo(kMember).empty());
    EXPECT_EQ(t().UpDown4->Position(), 120);

    // No partner slot: nothing to the LAN.
    w().MemberTable.PartnerSlot = 0;
    lan.lan.clearSent();
    t().Edit5->setText("130");
    EXPECT_TRUE(lan.lan.sent().empty());
}

TEST_F(TelopWindow, WithNoMemberCheckedOnlyTheCopyToThisPcGoes)
{
    w().MemberSlots[0].setMember(false);
    w().CheckBox60->setChecked(true);
    lan.lan.clearSent();
    t().SendTelop();
    for (const net::SentRecord& r : lan.lan.sent())
        EXPECT_EQ(r.toAddress + ":" + std::to_string(r.toPort), "127.0.0.1:7931");
    EXPECT_EQ(sentTo("127.0.0.1"), defaultShowBlock());
    w().CheckBox60->setChecked(false);
    lan.lan.clearSent();
    t().SendTelop();
    EXPECT_TRUE(lan.lan.sent().empty());
}

TEST_F(TelopWindow, EachSwitchTurnsOffWhatItsRuleSays)
{
    using Box = ui::CheckBox* input::TForm15::*;
    // The boxes are named by member pointers, so one loop can run the whole table on the fixture's
    // window. stillOn shows that a rule has not turned off the very box that set it going.
    struct Case {
        const char* what;
        std::vector<Box> on;  // set first, in order
        Box turned;           // then this one, on
        std::vector<Box> off; // then off
        std::vector<Box> stillOn;
    };
    using T = input::TForm15;
    const Case cases[] = {
        {"the stream with a partner", {&T::CheckBox4, &T::CheckBox3}, &T::CheckBox6,
         {&T::CheckBox4, &T::CheckBox14, &T::CheckBox3}, {&T::CheckBox6}},
        {"the top overlay", {}, &T::CheckBox4, {&T::CheckBox14, &T::CheckBox6}, {&T::CheckBox4}},
        {"the bottom overlay", {}, &T::CheckBox14, {&T::CheckBox4, &T::CheckBox6}, {&T::CheckBox14}},
        {"the automatic height", {}, &T::CheckBox3, {&T::CheckBox6}, {&T::CheckBox3}},
        {"stop at the left edge", {&T::CheckBox5, &T::CheckBox9, &T::CheckBox10, &T::CheckBox8}, &T::CheckBox11,
         {&T::CheckBox5, &T::CheckBox9, &T::CheckBox10, &T::CheckBox8}, {&T::CheckBox11}},
    };
    // The stream switch stays on only while there is a partner, so one is named before the cases
    // and taken away again further down.
    w().MemberTable.makePartner(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one window, so what the last one left on is cleared first. CheckBox5, 8, 9
        // and 10 are not cleared; the case that needs them turns them on itself.
        for (Box b : {&T::CheckBox3, &T::CheckBox4, &T::CheckBox6, &T::CheckBox11, &T::CheckBox14})
            (t().*b)->setChecked(false);
        for (Box b : c.on)
            (t().*b)->setChecked(true);
        // The stream goes on last where a rule turns it off.
        if (c.turned != &T::CheckBox6)
            t().CheckBox6->setChecked(true);
        (t().*c.turned)->setChecked(true);
        for (Box b : c.off)
            EXPECT_FALSE((t().*b)->Checked());
        for (Box b : c.stillOn)
            EXPECT_TRUE((t().*b)->Checked());
    }
    // Either overlay off with the other off too: no return to the place.
    t().CheckBox9->setChecked(true);
    t().CheckBox4->setChecked(true);
    // Turning CheckBox4 on has already turned CheckBox14 off, so after this line neither overlay
    // is on and the return to the saved place (CheckBox9) goes off too.
    t().CheckBox4->setChecked(false);
    EXPECT_FALSE(t().CheckBox9->Checked());

    // Without a partner the stream turns itself off again, with its notice.
    w().MemberTable.forgetPartner();
    w().CheckBox19->setChecked(true);
    a.dialogs.clear();
    t().CheckBox6->setChecked(true);
    EXPECT_FALSE(t().CheckBox6->Checked());
    EXPECT_EQ(a.dialogs.count(sj("パートナーが指名されていません。")), 1);

    // The receive switch and the main window's mirror each other.
    for (const bool on : {false, true, false}) {
        t().CheckBox12->setChecked(on);
        EXPECT_EQ(w().CheckBox16->Checked(), on);
        w().CheckBox16->setChecked(!on);
        EXPECT_EQ(t().CheckBox12->Checked(), !on);
    }
}

TEST_F(TelopWindow, AReceivedBlockAppliesAsItsLinesSay)
{
    const std::string h = sj("999:＜番号付き表示設定ファイル２＞");
    t().CheckBox12->setChecked(false);
    // Needed for the two entries looked up in RichEdit3 at the end of this test.
    w().CheckBox32->setChecked(true); // the record lines
    struct Case {
        const char* what;
        Lines block;
        bool settingsOff;
        std::string text;   // the text afterwards
        bool running;       // a run started
        bool repeat;
    };
    // "504:a:b:c:d:e:f:g:h:i" has nine colons and is still read, giving its second field, "a".
    // With ten colons the apply stops there: the 506 in front has taken effect, but the text stays
    // "old" and the 900 behind it starts no run.
    const Case cases[] = {
        {"a wrong header applies nothing", {"999:x", sj("504:新:c"), sj("900:true:表示")}, false, "old", false, false},
        {"nine colons apply", {h, "504:a:b:c:d:e:f:g:h:i", "506:true:c"}, false, "a", false, true},
        {"ten colons end the apply there", {h, "506:true:c", "504:a:b:c:d:e:f:g:h:i:j", sj("900:true:表示")}, false, "old",
         false, true},
        {"settings off: only the text and the commands", {h, "504:t:c", "506:true:c", sj("900:true:表示")}, true, "t",
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what the previous case may have changed: a running timer, the repeat switch
        // and the text. Otherwise a block that applies nothing could seem to have worked.
        t().StopTelop();
        t().CheckBox1->setChecked(false);
        t().Edit1->setText("old");
        t().CheckBox13->setChecked(c.settingsOff);
        receive(c.block);
        EXPECT_EQ(t().Edit1->Text(), c.text);
        EXPECT_EQ(t().Timer1->Interval() != 0, c.running);
        EXPECT_EQ(t().CheckBox1->Checked(), c.repeat);
    }
    // The next block after an early end applies normally.
    t().CheckBox13->setChecked(false);
    // Has no show command, so text, bounds and colour must apply at "$end$" without a run. The
    // sizes go to the window itself and not into its boxes, so Edit6 keeps its 640.
    receive({h, "504:next:c", "501:300:c", "500:120:c", "503:9:c", "502:7:c", "514:255:c"});
    EXPECT_EQ(t().Edit1->Text(), "next");
    EXPECT_EQ(t().Width(), 300);
    EXPECT_EQ(t().Height(), 120);
    EXPECT_EQ(t().Left(), 9);
    EXPECT_EQ(t().Top(), 7);
    EXPECT_EQ(t().Edit6->Text(), "640") << "the boxes stay";
    EXPECT_EQ(t().Image2->Picture().Canvas().Pixels(1, 1), ui::Color(255)) << "the canvas filled";
    // Geometry beyond the up-downs' ranges is held to them.
    receive({h, "501:99999:c", "502:-5000:c"});
    EXPECT_EQ(t().Width(), 9999);
    EXPECT_EQ(t().Top(), -999);

    // The record lines of a show.
    receive({h, "504:shown:c", sj("900:true:表示")});
    const std::string page = w().RichEdit3->Text();
    EXPECT_NE(page.find(sj(",[192.168.1.99],（テロップ操作受信）")), std::string::npos);
    EXPECT_NE(page.find(sj(",[受信（上参照）],（テロップ表示）shown")), std::string::npos);
}

// Reception must be on and the sender must be in a member slot; each half of the test leaves out
// one of the two and expects the text to stay.
TEST_F(TelopWindow, ABlockFromNoMemberOrWhileReceptionIsOffDoesNothing)
{
    const std::string h = sj("999:＜番号付き表示設定ファイル２＞");
    t().Edit1->setText("old");
    receive({h, "504:new:c"});
    EXPECT_EQ(t().Edit1->Text(), "old") << "reception is off by default";
    t().CheckBox12->setChecked(false);
    RawHost stranger{lan, "192.168.1.50"};
    stranger.send(6731, h);
    stranger.send(6731, "504:new:c");
    stranger.send(6731, "$end$");
    EXPECT_EQ(t().Edit1->Text(), "old");
    // A local send in the middle of a received block loses nothing of it.
    member.send(6731, h);
    member.send(6731, "504:kept:c");
    t().SendTelop();
    member.send(6731, "$end$");
    EXPECT_EQ(t().Edit1->Text(), "kept");
}

// The surface as a tick leaves it: the background and the text at (x, 5).
QImage expectedStrip(input::TForm15& t, int x)
{
    const ui::Bitmap& surface = t.Image2->Picture();
    ui::Bitmap want(surface.Width(), surface.Height());
    ui::Canvas& c = want.Canvas();
    c.Brush.Color = t.ColorDialog1.Color;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, want.Width(), want.Height()});
    c.Font = t.Image2->font();
    c.TextOut(x, 5, t.Edit1->Text());
    return want.image();
}

TEST_F(TelopWindow, EachTickDrawsTheTextAtTheOffsetAndRepeatsAsCounted)
{
    t().Edit1->setText("AB");
    t().Edit3->setText("7");
    t().ShowTelop();
    const int width = t().Image2->Picture().Width();
    EXPECT_EQ(width, t().Width());
    lan.clock.advance(50 * 5);
    lan.clock.runUntilIdle();
    // Five ticks: the last drew at width - 4 * 7.
    EXPECT_EQ(t().flow().run().offset, -35);
    EXPECT_TRUE(t().Image2->Picture().image() == expectedStrip(t(), width - 28));

    // A show batch in mid-scroll keeps the offset.
    t().CheckBox12->setChecked(false);
    receive({sj("999:＜番号付き表示設定ファイル２＞"), "504:CD:c", sj("900:true:表示")});
    // A restart would have set the offset back to 0; here only the text changes and the scroll
    // goes on from where it was.
    EXPECT_EQ(t().flow().run().offset, -35);
    EXPECT_EQ(t().Edit1->Text(), "CD");
    t().StopTelop();

    // Repeat 3: three passes, then the end; repeat 0 goes on.
    struct Case {
        const char* count;
        bool ended;
    };
    for (const Case c : {Case{"3", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.count);
        // The case with a count of 3 ends with the window hidden, so it is shown again before each
        // run.
        t().Show();
        t().CheckBox1->setChecked(true);
        t().Edit4->setText(c.count);
        t().Edit3->setText("100000"); // one draw a pass
        t().ShowTelop();
        int passes = 0;
        // With a count of 0 the timer does not stop, so 40 ticks, two seconds of virtual time, end
        // the loop. For a count of 3 the timer ends it sooner.
        for (int tick = 0; tick < 40 && t().Timer1->Interval() != 0; ++tick) {
            const int before = t().flow().run().offset;
            lan.clock.advance(50);
            lan.clock.runUntilIdle();
            // A pass is counted when the offset goes from something other than 0 back to 0. A tick
            // that starts at 0 does not count, so the start of a run is not taken for a finished
            // pass.
            passes += before != 0 && t().flow().run().offset == 0;
        }
        EXPECT_EQ(t().Timer1->Interval() == 0, c.ended);
        if (c.ended) {
            EXPECT_EQ(passes, 3);
            EXPECT_FALSE(t().Visible()) << "hidden at the end";
        }
        // Stops the run that a count of 0 leaves going, which would otherwise carry on into
        // whatever follows.
        t().StopTelop();
    }
}

// The step of 50 need not hit the edge exactly: on a strip 640 wide the text would go from 40 to
// -10. The last picture must still have it at 0, and the window stays visible, unlike at the end
// of a counted run.
TEST_F(TelopWindow, StopAtTheLeftEdgeEndsWithTheTextStandingAtTheLeft)
{
    t().Edit1->setText("AB");
    t().CheckBox11->setChecked(true); // turns the (*2) options off
    t().Edit3->setText("50");
    t().Show();
    t().ShowTelop();
    for (int tick = 0; tick < 200 && t().Timer1->Interval() != 0; ++tick) {
        lan.clock.advance(50);
        lan.clock.runUntilIdle();
    }
    EXPECT_EQ(t().Timer1->Interval(), 0);
    EXPECT_TRUE(t().Visible());
    EXPECT_TRUE(t().Image2->Picture().image() == expectedStrip(t(), 0));
}

TEST_F(TelopWindow, TheEndOptionsPutTheWindowBackAsTheySay)
{
    // The height from the font: 36 points give 99 with the pages, 54 bare.
    t().Show();
    t().setBounds(10, 300, 480, 350);
    t().ShowTelop();
    // The height of 350 just set is not what is saved: the automatic height first makes it 99 from
    // the font. The pages take 45 of that, which leaves the bare strip its 54.
    EXPECT_EQ(t().flow().savedBounds().height, 99);
    EXPECT_EQ(t().Height(), 54);
    t().StopTelop();

    // place, settings and resetHeight set CheckBox9, 8 and 10; the other fields say how the window
    // must stand after EndTelop. With the place alone, the strip stands where it was inside the
    // window with pages: 300 + 45 = 345.
    struct Case {
        const char* what;
        bool place, settings, resetHeight;
        bool pages;
        int left, top, height; // -1: as the strip has it
    };
    const Case cases[] = {
        {"both: the saved place with the pages", true, true, false, true, 10, 300, 99},
        {"both and the height reset", true, true, true, true, 10, 300, 200},
        {"the place only: the strip where the window was", true, false, false, false, 10, 345, 54},
        {"the pages only: where the strip is", false, true, false, true, -1, -1, 99},
        {"neither: the strip stays", false, false, false, false, -1, -1, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t().CheckBox4->setChecked(true);
        t().CheckBox5->setChecked(false);
        t().CheckBox3->setChecked(true);
        t().CheckBox9->setChecked(c.place);
        t().CheckBox8->setChecked(c.settings);
        t().CheckBox10->setChecked(c.resetHeight);
        // A case without the settings option leaves the bare strip behind. The pages must be back
        // before the bounds are set, or the next case would save the wrong ones.
        if (t().flow().telopView())
            t().flow().toggleView();
        t().setBounds(10, 300, 480, 350);
        t().ShowTelop();
        // The top is noted while the strip is up, because EndTelop may move the window and the -1
        // cases are measured from here.
        const int stripTop = t().Top();
        EXPECT_EQ(stripTop, w().Top()) << "over the main window's top edge";
        t().EndTelop();
        EXPECT_EQ(t().PageControl1->Visible(), c.pages);
        EXPECT_EQ(t().Left(), c.left >= 0 ? c.left : w().Left());
        // When the pages come back where the strip stands, the window grows upwards by their 45,
        // so that the strip keeps its place; the top is held at 0 if that would take it above the
        // screen.
        EXPECT_EQ(t().Top(), c.top >= 0 ? c.top : std::max(0, c.pages ? stripTop - 45 : stripTop));
        EXPECT_EQ(t().Height(), c.height);
    }
}

} // namespace
} // namespace mirelo::testing
