// The telop window: "送信" sends its settings block line by line to the
// checked members; a receiving display shows the notice in a strip over
// its main window and scrolls it left tick by tick, as the block's
// settings say; only a peer of the member table may make it do so.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kTelopPort = 6731;

// Keeps only the contents, in sending order, so a whole block can be compared in one check.
std::vector<std::string> bytesOf(const std::vector<net::SentRecord>& records)
{
    std::vector<std::string> out;
    for (const net::SentRecord& r : records)
        out.push_back(r.bytes);
    return out;
}

TEST_F(SettledDisplay, SendWritesEveryLineOfTheBlockToEachCheckedMemberInSlotOrder)
{
    // The unchecked member stands between the two checked ones, so the test also shows that a
    // skipped slot does not end the sending.
    setMembers(a, {{"192.168.1.20", true}, {"192.168.1.30", false}, {"192.168.1.21", true}});
    display::TForm15& t = p().telopWindow();
    // The half-width colon separates the fields of a line, so the text goes out with a full-width
    // one, as the 504 line below has it.
    t.Edit1->setText(sj("本日:休講"));
    // Start-up and member traffic is dropped from the record, so that what follows is this block
    // alone.
    lan.lan.clearSent();
    t.Button5Click();

    // A line is a number, a value and a description, split by colons. 999 opens the block and
    // "$end$" closes it; the command, 900 for show or 901 for stop, comes after the settings it is
    // to use.
    const std::vector<std::string> block{
        sj("999:＜番号付き表示設定ファイル２＞"),
        sj("504:本日：休講:表示文字列"),
        sj("505:true:終了時消す"),
        sj("518:true:メインウィンドの上に表示"),
        sj("519:true:表示後元位置に戻る"),
        sj("520:true:表示後設定画面に戻る"),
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
        sj("521:false:左端で止めない"),
        sj("900:true:表示"),
        "$end$",
    };
    std::vector<std::string> expected, to;
    // The outer loop runs over the lines: a line goes to every checked member before the next one
    // starts, so the members keep pace with each other.
    for (const std::string& line : block)
        for (const char* member : {"192.168.1.20", "192.168.1.21"}) {
            expected.push_back(line);
            to.push_back(member);
        }
    const std::vector<net::SentRecord> sent = sentTo(lan, kTelopPort);
    EXPECT_EQ(bytesOf(sent), expected);
    std::vector<std::string> addresses;
    for (const net::SentRecord& r : sent)
        addresses.push_back(r.toAddress);
    EXPECT_EQ(addresses, to);
    EXPECT_FALSE(t.Visible()) << "sending shows nothing here";

    // Without the basic settings, and a stop.
    t.CheckBox7->setChecked(false);
    setMembers(a, {{"192.168.1.20", true}});
    lan.lan.clearSent();
    t.Button6Click();
    // The first nine lines, 999 to 524, go out even without the basic settings. The lines from 506
    // to 521 are left out, and the stop takes the place of the show.
    std::vector<std::string> stop(block.begin(), block.begin() + 9);
    stop.push_back(sj("901:true:停止"));
    stop.push_back("$end$");
    EXPECT_EQ(bytesOf(sentTo(lan, kTelopPort)), stop);
    EXPECT_EQ(t.Memo5->lineCount(), 0);
}

TEST_F(SettledDisplay, ATextTheReceiversWouldDropIsRefusedWithAMessage)
{
    setMembers(a, {{"192.168.1.20", true}});
    display::TForm15& t = p().telopWindow();
    // Typing stops at 1000 bytes; a settings file or a peer may give more.
    t.Edit1->setText(std::string(1020, 'x'));
    lan.lan.clearSent();
    t.Button5Click();
    EXPECT_TRUE(sentTo(lan, kTelopPort).empty()) << "no half block";
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

// Display A (192.168.1.10) with the peer X (192.168.1.99) in its member
// table, unchecked.
struct TelopReceiving : SettledDisplay {
    std::unique_ptr<RawHost> x;
    void SetUp() override
    {
        // The base has to start the display first, since both the member table and the raw host
        // need the running LAN.
        SettledDisplay::SetUp();
        setMembers(a, {{"192.168.1.99", false}});
        x = std::make_unique<RawHost>(lan, "192.168.1.99");
    }
    display::TForm15& t() { return p().telopWindow(); }
    // Wraps the given lines in the header and the end mark. The lines are written in UTF-8 here
    // and turned into CP932 one by one.
    void sendBlock(RawHost& from, const std::vector<std::string>& lines)
    {
        from.send(kTelopPort, sj("999:＜番号付き表示設定ファイル２＞"));
        for (const std::string& l : lines)
            from.send(kTelopPort, sj(l));
        from.send(kTelopPort, "$end$");
    }
    void sendBlock(const std::vector<std::string>& lines) { sendBlock(*x, lines); }
    // The leftmost and rightmost columns of the surface that are not its
    // background (-1: blank).
    std::pair<int, int> ink()
    {
        // Scans column by column and leaves a column at its first pixel of ink. The first hit sets
        // the left edge once, and each later one moves the right edge. Only the part of the bitmap
        // within the window's height counts.
        const ui::Bitmap& b = t().Image2->Picture();
        const ui::Color bg = t().ColorDialog1.Color;
        int first = -1, last = -1;
        for (int xx = 0; xx < b.Width(); ++xx)
            for (int y = 0; y < std::min(b.Height(), t().Height()); ++y)
                if (b.Canvas().Pixels(xx, y) != bg) {
                    if (first < 0)
                        first = xx;
                    last = xx;
                    break;
                }
        return {first, last};
    }
    // Counts in the default interval of 50 ms. A test that sends another 509 value no longer gets
    // n ticks from it.
    void ticks(int n) { lan.clock.advance(50 * n); }
};

TEST_F(TelopReceiving, ABlockShowsTheStripOverTheMainWindowAndScrollsItLeftUntilItHides)
{
    sendBlock({"504:TEST:表示文字列", "900:true:表示"});
    display::TForm15& win = t();
    ASSERT_TRUE(win.Visible());
    EXPECT_TRUE(win.flow().telopView());
    EXPECT_TRUE(win.BorderNone());
    EXPECT_FALSE(win.PageControl1->Visible());
    EXPECT_EQ(win.Left(), w().Left());
    EXPECT_EQ(win.Top(), w().Top());
    EXPECT_EQ(win.Width(), w().Width());
    EXPECT_EQ(win.Height(), 54) << "36 points: 36 x 1.29 + 8";
    EXPECT_EQ(win.Edit1->Text(), "TEST");

    // At 3 pixels a tick the text has come 300 pixels in from the right edge.
    ticks(100);
    const auto before = ink();
    ASSERT_GE(before.first, 0) << "the text came in from the right";
    // Both ends must lie inside the strip; if one were cut off, its edge would not move by the
    // full step in the next check.
    ASSERT_LT(before.second, win.Width() - 10) << "and stands whole on the strip";
    ticks(1);
    const auto after = ink();
    EXPECT_EQ(after.first, before.first - 3);
    EXPECT_EQ(after.second, before.second - 3);

    // Until the text is its width and 20 more past the left edge.
    for (int i = 0; i < 2000 && win.Visible(); ++i)
        ticks(1);
    EXPECT_FALSE(win.Visible());
    EXPECT_FALSE(win.flow().telopView()) << "back to the settings view";
    EXPECT_EQ(win.Height(), 200);
    EXPECT_EQ(win.Timer1->Interval(), 0);
}

TEST_F(TelopReceiving, OnlyABlockFromAPeerOfTheMemberTableActs)
{
    // X is in the table unchecked and is heard in the other tests; this host is in no slot at all,
    // and not even its text is taken over.
    RawHost stranger(lan, "192.168.1.98");
    sendBlock(stranger, {"504:TEST:表示文字列", "900:true:表示"});
    EXPECT_FALSE(t().Visible());
    EXPECT_NE(t().Edit1->Text(), "TEST");
}

TEST_F(TelopReceiving, BlocksWithoutTheHeaderOrPastTenColonsApplyNothingMore)
{
    // Text, show and end mark are well formed, but without the 999 line nothing of them is
    // applied.
    x->send(kTelopPort, "504:TEST:x");
    x->send(kTelopPort, sj("900:true:表示"));
    x->send(kTelopPort, "$end$");
    EXPECT_FALSE(t().Visible());

    // The 504 line holds ten colons. Reading stops there: the 505 line before it has taken effect,
    // the 900 line after it has not.
    sendBlock({"505:false:x", "504:a:b:c:d:e:f:g:h:i:x", "900:true:表示"});
    EXPECT_TRUE(t().Visible()) << "a block with its header shows the window";
    EXPECT_FALSE(t().CheckBox5->Checked()) << "the lines before it applied";
    EXPECT_FALSE(t().flow().telopView()) << "the show after it did not";
}

TEST_F(TelopReceiving, SettingsOffTakesOnlyTextShowAndStop)
{
    t().CheckBox13->setChecked(true);
    // With CheckBox13 on, 507 and 509 are skipped and their boxes keep the defaults, while the
    // text and the show go through.
    sendBlock({"507:false:x", "509:10:x", "504:ONLY:x", "900:true:x"});
    EXPECT_TRUE(t().CheckBox2->Checked());
    EXPECT_EQ(t().Edit2->Text(), "50");
    EXPECT_EQ(t().Edit1->Text(), "ONLY");
    EXPECT_TRUE(t().flow().telopView());

    t().CheckBox13->setChecked(false);
    // The same 507 line now takes effect, and at once on the window itself, without a show
    // command.
    sendBlock({"507:false:x"});
    EXPECT_FALSE(t().CheckBox2->Checked());
    EXPECT_EQ(t().FormStyle(), ui::Form::Style::Normal);
    EXPECT_FALSE(t().Topmost());
}

TEST_F(TelopReceiving, ReceivedNumbersAreHeldToTheirKeysBounds)
{
    // The values lie far outside what the fields take. The interval ends at 1000 and the font size
    // at 400, and the window's height and width stay within usable bounds.
    sendBlock({"500:99999:x", "501:-99999:x", "509:86400000:x", "513:5000:x"});
    EXPECT_LE(t().Height(), 768);
    EXPECT_GE(t().Width(), 0);
    EXPECT_EQ(t().Edit2->Text(), "1000");
    EXPECT_EQ(t().Image2->font().Size, 400);
}

TEST_F(TelopReceiving, AnIntervalOfZeroShowsTheStripAndNeverTicks)
{
    sendBlock({"509:0:x", "900:true:x"});
    EXPECT_TRUE(t().flow().telopView());
    // Five seconds of virtual time. Drawing happens in the tick, so with no tick the offset stays
    // at 0 and the surface blank.
    ticks(100);
    EXPECT_EQ(t().flow().run().offset, 0);
    EXPECT_EQ(ink().first, -1);
}

TEST_F(TelopReceiving, StopAtTheLeftWithAHugeStepEndsAtTheNextTickAndTheTextStandsAtTheLeft)
{
    // 521 asks for the stop at the left, and 505, 520 and 519 turn off what would otherwise hide
    // or move the window at the end and leave no still line to look at.
    sendBlock({"504:TEST:x", "521:true:x", "510:9999:x", "505:false:x", "520:false:x", "519:false:x",
               "900:true:x"});
    ticks(1);
    EXPECT_GE(ink().first, t().Width() - 2) << "drawn once at the right edge, just beyond the strip";
    // One step of 9999 pixels leaps over the left edge. The run must take that as arrival and put
    // the text at the left, not draw it far outside.
    ticks(1);
    EXPECT_EQ(t().Timer1->Interval(), 0);
    EXPECT_TRUE(t().Visible());
    const auto still = ink();
    ASSERT_GE(still.first, 0);
    EXPECT_LE(still.first, 4) << "the still line stands at x = 0";
}

TEST_F(TelopReceiving, RepeatWithCountOneRunsOnceAndWithCountZeroNeverEnds)
{
    sendBlock({"504:T:x", "506:true:x", "508:0:x", "510:200:x", "900:true:x"});
    // 500 ticks of 200 pixels are 100000 pixels, many times the way across the strip, so a count
    // of 0 that meant a single run would have ended long before.
    ticks(500);
    EXPECT_TRUE(t().Visible());
    EXPECT_NE(t().Timer1->Interval(), 0);

    // Only the count changes; 506 and the step of 200 still hold from the block before.
    sendBlock({"508:1:x", "900:true:x"});
    // A show during a run: the count is read again and the text goes on.
    for (int i = 0; i < 50 && t().Visible(); ++i)
        ticks(1);
    EXPECT_FALSE(t().Visible());
}

TEST_F(TelopReceiving, TaggedTextStartsTenPixelsFurtherRight)
{
    sendBlock({"504:TEST:x", "509:0:x", "900:true:x"});
    display::TForm15& win = t();
    // An interval of 0 keeps the timer off, so the test makes the ticks by hand and no other tick
    // moves the text between two measurements.
    win.Timer1Timer();
    win.flow().run().offset = -200;
    win.Timer1Timer();
    const auto plain = ink();
    w().CheckBox32->setChecked(true);
    // The same offset as before the plain drawing, so the difference in ink comes from the tag
    // setting alone.
    win.flow().run().offset = -200;
    win.Timer1Timer();
    const auto tagged = ink();
    ASSERT_GE(plain.first, 0);
    EXPECT_EQ(tagged.first, plain.first + 10);
}

TEST_F(SettledDisplay, StopBeforeAnyRunHidesTheWindowAtTheTopLeftTwoHundredHigh)
{
    display::TForm15& t = p().telopWindow();
    // Shown without ever having run, so that the hiding can be seen and no earlier run has had a
    // part in the place it ends at.
    t.setVisible(true);
    t.StopTelop();
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(t.Left(), 0);
    EXPECT_EQ(t.Top(), 0);
    EXPECT_EQ(t.Width(), w().Width());
    EXPECT_EQ(t.Height(), 200);
}

TEST_F(SettledDisplay, F1TogglesTheViewsAndKeepsTheTextWhereItStands)
{
    display::TForm15& t = p().telopWindow();
    t.setVisible(true);
    // Going to the telop view drops the part above the text: the top moves down by 45 to 245 and
    // the height shrinks by 45 to 285, so the lower edge stays at 530.
    t.setBounds(100, 200, 640, 330);
    int f1 = ui::kVkF1;
    t.Edit77KeyDown(f1);
    EXPECT_TRUE(t.flow().telopView());
    EXPECT_EQ(t.Top(), 245);
    EXPECT_EQ(t.Height(), 285);
    EXPECT_EQ(t.Timer1->Interval(), 0) << "no run starts";

    t.ShowTelop();
    // Ten ticks at 50 ms, enough for the offset to have left 0. F1 must then stop the timer
    // without resetting the offset.
    lan.clock.advance(500);
    const int offset = t.flow().run().offset;
    EXPECT_LT(offset, 0);
    t.Edit77KeyDown(f1);
    EXPECT_FALSE(t.flow().telopView());
    EXPECT_EQ(t.Timer1->Interval(), 0);
    EXPECT_EQ(t.flow().run().offset, offset);
    EXPECT_FALSE(t.BorderNone());
}

TEST_F(SettledDisplay, TopAndBottomPlacementsExcludeEachOtherAndNeitherDropsTheReturnToPlace)
{
    display::TForm15& t = p().telopWindow();
    // Checking one placement clears the other. That clearing must not count as giving up a
    // placement, so CheckBox9 is still on after both swaps.
    t.CheckBox14->setChecked(true);
    EXPECT_FALSE(t.CheckBox4->Checked());
    t.CheckBox4->setChecked(true);
    EXPECT_FALSE(t.CheckBox14->Checked());
    EXPECT_TRUE(t.CheckBox9->Checked());
    // Here the placement is taken off with no other in its place, and the return to place goes
    // with it.
    t.CheckBox4->setChecked(false);
    EXPECT_FALSE(t.CheckBox9->Checked());

    // Typing into the box moves the up-down control along, so its next step starts from 40.
    t.Edit3->setText("40");
    EXPECT_EQ(t.UpDown2->Position(), 40);
}

} // namespace
} // namespace mirelo::testing
