// The caption screen's switches as a display shows them: outlined rows,
// page mode with its refusals, the second monitor's image as the Image2
// side, and the cleared background pictures.
#include "station.h"

#include "suite/caption/page_mode.h"
#include "display-edition/program.h"
#include "display-edition/tool_windows/second_monitor_window.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Red is the low byte of a colour value, the reverse of the usual RRGGBB order.
constexpr ui::Color kEdge = 0x0000FF; // red

// One running display with start-up behind it: five seconds have passed and the messages of that
// time are discarded, so dialog counts start from zero.
struct ScreenDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ScreenDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        a.dialogs.clear();
        // The designed 60-pixel rows: no automatic metrics.
        w().CheckBox67->setChecked(false);
    }
    display::Tvesk2e& w() { return a.w(); }
    // Runs the scroll to its end tick by tick; Timer1 has interval 0 while nothing moves. The cap
    // of 10000 ticks makes a scroll that does not finish fail the test instead of hanging it.
    void settle()
    {
        for (int n = 0; w().Timer1->Interval() != 0 && n < 10000; ++n)
            lan.clock.advance(w().Screen.scroll().ScrollTickMs);
    }
    // Pixels of the colour in the band y0 <= y < y1 of an image.
    static int pixelsIn(const ui::Image& image, ui::Color colour, int y0, int y1, int x0 = 0, int x1 = 600)
    {
        const ui::Canvas& c = image.Picture().Canvas();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += c.Pixels(x, y) == colour;
        return n;
    }
};

// Solid blocks give large areas of ink, so the pixel counts can be compared with coarse limits.
const std::string kInk = sj("■■■■■");

TEST(CaptionScreenTest, OutlinedRowsStandInTheEdgeColourAtTheGivenWidthAndNoneAtWidthZero)
{
    ScreenDisplay d;
    auto& w = d.w();
    w.EdgeColour = kEdge;
    w.ShowReceivedText(kInk);
    d.settle();
    const int rows = w.Screen.scroll().DisplayRows, spacing = w.Screen.scroll().LineSpacing;
    // Top of the last row, where the newest line comes to rest. With 6 rows of 60 pixels it is 5 *
    // 60 = 300.
    const int bottom = (rows - 1) * spacing;
    EXPECT_EQ(ScreenDisplay::pixelsIn(*w.Image1, kEdge, 0, (rows + 1) * spacing), 0) << "outline off";

    w.CheckBox9->setChecked(true); // repaints
    // The band reaches 10 pixels beyond the row on both sides because the edge sticks out past the
    // characters.
    const int at2 = ScreenDisplay::pixelsIn(*w.Image1, kEdge, bottom - 10, bottom + spacing + 10);
    EXPECT_GT(at2, 100) << "an edge around the blocks";
    // Setting the width repaints by itself; no redraw is asked for before the next count.
    w.Edit21->setText("5");
    const int at5 = ScreenDisplay::pixelsIn(*w.Image1, kEdge, bottom - 10, bottom + spacing + 10);
    EXPECT_GT(at5, at2 * 2) << "a wider edge";
    // The edge reaches the width further left than the blocks do.
    const auto leftmostEdge = [&] {
        for (int x = 0; x < 600; ++x)
            if (ScreenDisplay::pixelsIn(*w.Image1, kEdge, bottom, bottom + spacing, x, x + 1) > 0)
                return x;
        return -1;
    };
    const int left5 = leftmostEdge();
    w.Edit21->setText("2");
    // Width 5 starts 5 pixels left of the blocks and width 2 starts 2 pixels left, so the
    // difference is 3.
    EXPECT_EQ(leftmostEdge() - left5, 3);

    w.Edit21->setText("0");
    EXPECT_EQ(ScreenDisplay::pixelsIn(*w.Image1, kEdge, 0, (rows + 1) * spacing), 0)
        << "the copies lie under the text";

    // A scrolling frame draws the edge too.
    w.Edit21->setText("2");
    w.ShowReceivedText(kInk);
    // Ten ticks stop partway through the scroll; settle() would show the resting picture instead.
    for (int i = 0; i < 10; ++i)
        d.lan.clock.advance(w.Screen.scroll().ScrollTickMs);
    EXPECT_GT(ScreenDisplay::pixelsIn(*w.Image1, kEdge, bottom, bottom + spacing + 20), 100);
}

// Predicts each frame from the scroll state, draws it on an empty bitmap and compares it with what
// the tick left in Image1. Remains of an earlier frame would show up as a difference.
TEST(CaptionScreenTest, EveryTickFrameIsWhatDrawingItAfreshGives)
{
    ScreenDisplay d;
    auto& w = d.w();
    w.CheckBox9->setChecked(true);
    w.EdgeColour = kEdge;
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        // Several waiting lines, so the comparison also crosses from the end of one scroll into
        // the next.
        for (int i = 0; i < 3; ++i)
            w.ShowReceivedText(sj("字幕の") + std::to_string(i));
        int compared = 0;
        while (w.Timer1->Interval() != 0) {
            // The parameters are the line's once it began.
            const bool midLine = w.Screen.scroll().SubStep != 0;
            // Has to be read before the clock moves: it describes the frame the next tick will
            // draw.
            const caption::RowGeometry g = w.Screen.scroll().tickFrame(vertical);
            const std::vector<std::string> rows = w.Screen.rowTexts(g);
            d.lan.clock.advance(w.Screen.scroll().ScrollTickMs);
            if (!midLine)
                continue;
            ui::Bitmap fresh(w.Image1->Picture().Width(), w.Image1->Picture().Height());
            caption::fillFrame(fresh, w.RichEdit2->color());
            caption::drawRows(fresh, g, rows, w.Screen.rowStyle());
            ASSERT_TRUE(fresh.image() == w.Image1->Picture().image()) << "sub-step " << g.subStep;
            ++compared;
        }
        // Guards against a loop that ends early or skips its frames and so passes without
        // comparing anything.
        EXPECT_GT(compared, 80);
        // Turns the display to vertical for the second pass; settling lets that pass begin from
        // rest.
        w.CheckBox13->setChecked(true);
        d.settle();
    }
}

TEST(CaptionScreenTest, PageModeWritesFromTheTopWithTheRuleUnderTheNewestLineAndNeverScrolls)
{
    ScreenDisplay d;
    auto& w = d.w();
    w.RichEdit2->clear();
    d.settle();
    // The emptied text also needs its scroll position put back to 0, so that the 14 lines below
    // are counted from the top.
    w.Screen.scroll().restAt(0);
    w.CheckBox29->setChecked(true);
    const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color); // as drawn
    const int spacing = w.Screen.scroll().LineSpacing;
    // The row and pixel numbers below hold for 6 rows and size 36 alone, so the test stops here if
    // the defaults differ.
    ASSERT_EQ(w.Screen.scroll().DisplayRows, 6);
    ASSERT_EQ(w.RichEdit2->font().Size, 36);
    for (int i = 0; i < 14; ++i) {
        w.ShowReceivedText(i == 13 ? kInk : std::string("line"));
        EXPECT_EQ(w.Timer1->Interval(), 0) << "page mode does not scroll";
    }
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
    // 14 lines on 6 rows: the newest on row 2, the rule along the top of
    // row 3, 36 / 8 = 4 pixels thick, from x = 10 to the width less 10.
    ASSERT_EQ(w.RichEdit2->lineCount(), 14);
    // The newest line's row is the line count modulo the rows, 14 % 6 = 2, and the rule belongs to
    // the row after it.
    const int ruleY = 3 * spacing;
    const ui::Canvas& c = w.Image1->Picture().Canvas();
    // Width less 11 is the last column of the rule, as its right end is exclusive.
    for (const int x : {10, 300, w.Image1->Picture().Width() - 11})
        EXPECT_EQ(c.Pixels(x, ruleY), ink) << x;
    int thickness = 0;
    // The scan begins 6 pixels above the rule, so one that starts too high is counted as too
    // thick.
    for (int y = ruleY - 6; y < ruleY + 6; ++y)
        thickness += c.Pixels(300, y) == ink;
    EXPECT_EQ(thickness, 4);
    // Stops 3 pixels short of the next row, to keep the rule out of the count.
    EXPECT_GT(ScreenDisplay::pixelsIn(*w.Image1, ink, 2 * spacing, 3 * spacing - 3), 1000) << "the newest on row 2";
    EXPECT_EQ(ScreenDisplay::pixelsIn(*w.Image1, ink, 3 * spacing + 4, 4 * spacing), 0) << "row 3 is empty";

    // The repaints draw the same page.
    const QImage page = w.Image1->Picture().image().copy();
    w.RedrawScreen1();
    EXPECT_TRUE(w.Image1->Picture().image() == page);
}

// Between page mode and vertical writing the switch set last loses: it springs back with one
// message, and the earlier one stays. The tags give way instead, so there page mode wins.
TEST(CaptionScreenTest, PageModeVerticalWritingAndTagsRefuseEachOther)
{
    ScreenDisplay d;
    auto& w = d.w();
    const std::string pageNoVertical = sj("「縦書き」を指定している時は表示が下まで行ったら上に戻るは指定できません。 ");
    const std::string verticalNoPage = sj("「表示が下まで行ったら上に戻る」を指定している時は縦書きは指定できません。 ");

    w.CheckBox13->setChecked(true);
    // Drops messages caused by the setup, so that the count below belongs to the refused switch.
    d.a.dialogs.clear();
    w.CheckBox29->setChecked(true);
    EXPECT_FALSE(w.CheckBox29->Checked());
    EXPECT_EQ(d.a.dialogs.count(pageNoVertical), 1);
    EXPECT_TRUE(w.CheckBox13->Checked());

    w.CheckBox13->setChecked(false);
    w.CheckBox29->setChecked(true);
    d.a.dialogs.clear();
    w.CheckBox13->setChecked(true);
    EXPECT_FALSE(w.CheckBox13->Checked());
    EXPECT_EQ(d.a.dialogs.count(verticalNoPage), 1);
    EXPECT_TRUE(w.CheckBox29->Checked());

    // Switched on while the tags are on: the tags go, with one message.
    w.CheckBox29->setChecked(false);
    w.CheckBox32->setChecked(true);
    d.a.dialogs.clear();
    w.CheckBox29->setChecked(true);
    EXPECT_TRUE(w.CheckBox29->Checked());
    EXPECT_FALSE(w.CheckBox32->Checked());
    EXPECT_EQ(d.a.dialogs.countContaining(sj("「半角文字で表示を指定」のチェックをはずしました。")), 1);

    // Without the warning switch the refusals are silent.
    w.CheckBox29->setChecked(false);
    w.CheckBox13->setChecked(true);
    // Silences the message but not the rule: the switch below must still spring back.
    w.CheckBox23->setChecked(false);
    d.a.dialogs.clear();
    w.CheckBox29->setChecked(true);
    EXPECT_FALSE(w.CheckBox29->Checked());
    EXPECT_TRUE(d.a.dialogs.shown.empty());
}

TEST(CaptionScreenTest, WithTheSecondMonitorSwitchTheImage2SideIsTheSecondMonitorsImage)
{
    ScreenDisplay d;
    auto& w = d.w();
    display::TFsub_disp& second = d.a.program->secondMonitorWindow();
    const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color); // as drawn
    w.CheckBox38->setChecked(true);
    w.Screen.scroll().Image2Mode = true;
    // Kept to show that lines sent to the second monitor leave the main window's own Image2
    // untouched.
    const QImage mainImage2 = w.Image2->Picture().image().copy();

    w.ShowReceivedText(kInk);
    d.settle();
    const int bottom = (w.Screen.scroll().DisplayRows - 1) * w.Screen.scroll().LineSpacing;
    EXPECT_GT(ScreenDisplay::pixelsIn(*second.Image2, ink, bottom, bottom + w.Screen.scroll().LineSpacing), 1000);
    EXPECT_TRUE(w.Image2->Picture().image() == mainImage2) << "the frameless screen is not drawn";
    // The repaint gives it the main Image2's size.
    w.Image2->setWidth(500);
    w.Image2->setHeight(300);
    w.RedrawScreen1();
    w.RedrawScreen2();
    EXPECT_EQ(second.Image2->Width(), 500);
    EXPECT_EQ(second.Image2->Height(), 300);
    EXPECT_GT(ScreenDisplay::pixelsIn(*second.Image2, ink, bottom, bottom + w.Screen.scroll().LineSpacing), 1000);

    // Page mode draws there as well.
    w.CheckBox29->setChecked(true);
    w.ShowReceivedText("x");
    // The rule's row is worked out from the line count as in the page mode test, since this buffer
    // was not emptied first.
    EXPECT_EQ(second.Image2->Picture().Canvas().Pixels(300, w.Screen.scroll().LineSpacing * (w.RichEdit2->lineCount() % w.Screen.scroll().DisplayRows + 1)),
              ink)
        << "the rule";
}

TEST(CaptionScreenTest, ClearingABackgroundPictureLeavesABlankOneInTheDisplayColour)
{
    ScreenDisplay d;
    auto& w = d.w();
    const ui::Color bg = 0x00FFFF; // yellow
    w.RichEdit2->setColor(bg);
    for (const auto& [button, image, label] :
         {std::tuple{w.Button95, w.Image5, w.Label152}, std::tuple{w.Button96, w.Image6, w.Label182}}) {
        EXPECT_EQ(label->Caption(), sj("読み込み無し"));
        button->Click();
        EXPECT_EQ(label->Caption(), sj("消去"));
        // Image3 is checked in both rounds, because either button must leave it blank too.
        for (const ui::Image* i : {image, w.Image3}) {
            EXPECT_EQ(i->Picture().Width(), 73);
            EXPECT_EQ(i->Picture().Height(), 53);
            EXPECT_EQ(i->Picture().Canvas().Pixels(0, 0), bg);
            // Column 72 and row 52 are the last of a 73 by 53 picture, so opposite corners are
            // covered.
            EXPECT_EQ(i->Picture().Canvas().Pixels(72, 52), bg);
        }
    }
}

} // namespace
} // namespace mirelo::testing
