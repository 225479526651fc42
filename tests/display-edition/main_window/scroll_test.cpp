#include "station.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// A display after its start-up timer: tick 30 ms, acceleration on, the
// display font at its designed 36 points (48 pixels).
struct ScrollDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ScrollDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        a.dialogs.clear();
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = 36;
        w().RichEdit2->setFont(f);
    }
    display::Tvesk2e& w() { return a.w(); }
    bool scrolling() { return w().Timer1->Interval() != 0; }
    void tick() { lan.clock.advance(w().Screen.scroll().ScrollTickMs); }
    // Ticks until the timer stops; the count of ticks it took.
    int ticksUntilIdle()
    {
        int n = 0;
        while (scrolling() && n < 10000) {
            tick();
            ++n;
        }
        return n;
    }
    // Pixels of Image1 other than the background in the band y0 <= y < y1.
    int inkInBand(int y0, int y1)
    {
        const ui::Canvas& c = w().Image1->Picture().Canvas();
        const ui::Color bg = w().RichEdit2->color();
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 400; ++x)
                ink += c.Pixels(x, y) != bg && c.Pixels(x, y) != -1;
        return ink;
    }
};

const std::string kInk = sj("■■■■■");

TEST(ScrollTest, ReceivedLineScrollsInOverItsStepsThenStandsInTheBottomRowAndTheTimerStops)
{
    ScrollDisplay d;
    auto& w = d.w();
    ASSERT_EQ(w.Screen.scroll().ScrollTickMs, 30);
    ASSERT_FALSE(d.scrolling());
    const int rows = w.Screen.scroll().DisplayRows, spacing = w.Screen.scroll().LineSpacing; // 6 and 60 as designed
    ASSERT_EQ(w.Screen.scroll().StepsPerLine, 30);

    w.ShowReceivedText(kInk);
    EXPECT_EQ(w.Timer1->Interval(), 30);
    EXPECT_EQ(w.Screen.scroll().LineCount - w.Screen.scroll().ShownLine, 1);

    // Half way (15 ticks drawn offsets 0..14 steps): the line is entering
    // below the bottom row, 28 pixels up from row `rows`.
    for (int i = 0; i < 15; ++i)
        d.tick();
    EXPECT_EQ(w.Screen.scroll().SubStep, 15);
    EXPECT_GT(d.inkInBand(rows * spacing - 28, rows * spacing), 0);

    // 31 ticks at offsets 0..30 steps, then one rest tick stops the timer.
    for (int i = 15; i < 31; ++i)
        d.tick();
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.Screen.scroll().LineCount);
    EXPECT_TRUE(d.scrolling());
    d.tick();
    EXPECT_FALSE(d.scrolling());
    EXPECT_EQ(w.Screen.scroll().SubStep, 0);

    EXPECT_GT(d.inkInBand((rows - 1) * spacing, rows * spacing), 200) << "the new line in the bottom row";
    EXPECT_EQ(d.inkInBand(rows * spacing, (rows + 1) * spacing), 0) << "nothing below it";
    EXPECT_EQ(d.inkInBand((rows - 2) * spacing, (rows - 1) * spacing), 0) << "the row above is an empty line";

    // Lines in a row keep the timer running until the last has come in.
    w.ShowReceivedText("a");
    w.ShowReceivedText("b");
    EXPECT_EQ(d.ticksUntilIdle(), 2 * 31 + 1);
}

TEST(ScrollTest, TrimAndHoldDoNotStartTheScrollAndAHoldKeepsTheChangeForItsRelease)
{
    ScrollDisplay d;
    auto& w = d.w();
    for (bool* flag : {&w.Screen.scroll().BufferRewriting, &w.Screen.scroll().ScrollHold}) {
        SCOPED_TRACE(flag == &w.Screen.scroll().ScrollHold ? "hold" : "trim");
        const int taken = w.Screen.scroll().LineCount;
        *flag = true;
        w.ShowReceivedText("x");
        EXPECT_FALSE(d.scrolling());
        EXPECT_EQ(w.Screen.scroll().LineCount, taken);
        EXPECT_EQ(w.Screen.scroll().HoldPending, flag == &w.Screen.scroll().ScrollHold);
        *flag = false;
    }
    // Released with a change pending: the change is taken up.
    w.Screen.scroll().HoldPending = false;
    w.StartScrollForNewLines();
    EXPECT_TRUE(d.scrolling());
    EXPECT_EQ(w.Screen.scroll().LineCount, w.RichEdit2->lineCount());
}

TEST(ScrollTest, ManyPendingLinesBetweenTwoLinesDoubleTheStepUntilAChangeFindsNothingPending)
{
    ScrollDisplay d;
    auto& w = d.w();
    ASSERT_TRUE(w.CheckBox5->Checked()) << "switched on by the start-up timer";
    // The designed 60-pixel spacing (the automatic metrics would take the
    // font's 48 at the first step change).
    w.CheckBox67->setChecked(false);
    for (int i = 0; i < 7; ++i)
        w.ShowReceivedText("line" + std::to_string(i));
    // The seventh change found 6 > 5 pending with no tick run yet.
    EXPECT_TRUE(w.Screen.scroll().Accelerating);
    EXPECT_EQ(w.Edit9->Text(), "4");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 4);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 15);
    EXPECT_EQ(w.Screen.scroll().BaseStep, 2);
    // Seven waiting are more than the six rows: the oldest passes by.
    EXPECT_EQ(d.ticksUntilIdle(), 6 * 16 + 1) << "each line in 16 ticks instead of 31";

    // The next change with nothing pending returns to the base step.
    w.ShowReceivedText("calm");
    EXPECT_FALSE(w.Screen.scroll().Accelerating);
    EXPECT_EQ(w.Edit9->Text(), "2");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 2);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 30);
    d.ticksUntilIdle();

    // A burst arriving while a line is half way: acceleration is noted and
    // shown, but the step in force stays.
    w.ShowReceivedText("first");
    for (int i = 0; i < 5; ++i)
        d.tick();
    for (int i = 0; i < 6; ++i)
        w.ShowReceivedText("more" + std::to_string(i));
    EXPECT_TRUE(w.Screen.scroll().Accelerating);
    EXPECT_EQ(w.Edit9->Text(), "4");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 2);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 30);

    // Switched off, the same burst scrolls at the base step.
    d.ticksUntilIdle();
    w.ShowReceivedText("calm again");
    d.ticksUntilIdle();
    w.CheckBox5->setChecked(false);
    for (int i = 0; i < 7; ++i)
        w.ShowReceivedText("slow" + std::to_string(i));
    EXPECT_FALSE(w.Screen.scroll().Accelerating);
    EXPECT_EQ(d.ticksUntilIdle(), 6 * 31 + 1);
}

TEST(ScrollTest, AStepAboveASpacingBelowOneEndsAtOnePixel)
{
    // The step edit cuts a step at the spacing and turns a step below 1
    // into 1: with a spacing of 0 the two must not hand the step back and
    // forth for ever.
    ScrollDisplay d;
    auto& w = d.w();
    w.CheckBox67->setChecked(false);
    w.Edit12->setText("0");
    w.Edit9->setText("5");
    EXPECT_EQ(w.Edit9->Text(), "1");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 1);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 1);
    w.ShowReceivedText("still scrolls");
    EXPECT_EQ(d.ticksUntilIdle(), 2 + 1);
}

TEST(ScrollTest, StaticDisplayShowsTheChangeFromTheTopInOneFrame)
{
    ScrollDisplay d;
    auto& w = d.w();
    w.CheckBox84->setChecked(true);
    w.ShowReceivedText(kInk);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 1);
    EXPECT_EQ(d.ticksUntilIdle(), 1);
    EXPECT_GT(d.inkInBand(0, 48), 200) << "row 0";
    EXPECT_EQ(d.inkInBand(60, 120), 0);
    // Switched off, the rows come from the edit again.
    w.CheckBox84->setChecked(false);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 6);
}

TEST(ScrollTest, MetricsFollowTheDisplayFontAndThePanel)
{
    ScrollDisplay d;
    auto& w = d.w();
    ASSERT_TRUE(w.CheckBox67->Checked());
    w.Panel6->setHeight(400);
    w.AutoAdjustDisplayMetrics();
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 8);
    EXPECT_EQ(w.Edit8->Text(), "8");
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 48);
    EXPECT_EQ(w.Edit12->Text(), "48");
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 24);
    EXPECT_EQ(w.Edit10->Text(), "24");
    EXPECT_EQ(w.RichEdit2->Width(), w.Panel6->Width());
    EXPECT_EQ(w.RichEdit2->Height(), 400);

    // Rows from the given count: step 3 and 8 rows give spacing 50, and with
    // the automatic metrics on the spacing is cut to whole steps (16 x 3).
    w.CheckBox67->setChecked(false);
    w.Edit9->setText("3");
    w.AutoLineSpacing();
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 50);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 16);
    w.CheckBox67->setChecked(true);
    w.AutoLineSpacing();
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 48);
    EXPECT_EQ(w.Edit12->Text(), "48");

    // Vertical writing: the rows across the panel's width, the box as wide
    // as the panel is high, and the advice about vertical fonts.
    w.CheckBox13->setChecked(true);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, w.Panel6->Width() / 48);
    EXPECT_EQ(w.RichEdit2->Width(), 400);
    EXPECT_EQ(d.a.dialogs.shown.size(), 1u);

    // Nothing before the start-up timer has settled the settings.
    w.Startup.markUnsettled();
    w.Panel6->setHeight(200);
    w.CheckBox13->setChecked(false);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, w.Panel6->Width() / 48);
}

TEST(ScrollTest, VerticalWritingSwitchesTheTagsOff)
{
    ScrollDisplay d;
    auto& w = d.w();
    const std::string notice = sj("「半角文字で表示を指定」と縦書きは同時に指定できません。\n\n"
                                  "「半角文字で表示を指定」のチェックをはずしました。 ");
    w.CheckBox32->setChecked(true);
    w.CheckBox13->setChecked(true);
    EXPECT_FALSE(w.CheckBox32->Checked());
    EXPECT_EQ(d.a.dialogs.count(notice), 1);
    // Back to horizontal writing the tags stay as they are, and vertical
    // writing without tags says nothing about them.
    w.CheckBox13->setChecked(false);
    w.CheckBox32->setChecked(true);
    EXPECT_TRUE(w.CheckBox32->Checked());
    w.CheckBox32->setChecked(false);
    w.CheckBox13->setChecked(true);
    EXPECT_EQ(d.a.dialogs.count(notice), 1);
}

TEST(ScrollTest, AResizeGivesTheFocusBackToTheInputPart)
{
    ScrollDisplay d;
    auto& w = d.w();
    w.widget()->activateWindow();
    QApplication::processEvents();
    w.Edit11->SetFocus();
    ASSERT_TRUE(w.Edit11->Focused());
    w.setWidth(700);
    EXPECT_TRUE(w.RichEdit1->Focused());
    // Not before the start-up timer has settled the settings.
    w.Startup.markUnsettled();
    w.Edit11->SetFocus();
    w.setWidth(720);
    EXPECT_TRUE(w.Edit11->Focused());
}

TEST(ScrollTest, TheFirstLineAfterASlidePageClearsTheScreenAtOnce)
{
    for (const bool frameless : {false, true}) {
        SCOPED_TRACE(frameless ? "Image2" : "Image1");
        ScrollDisplay d;
        auto& w = d.w();
        std::string error;
        const auto x = d.lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        setMembers(d.a, {{"192.168.1.99", false}}); // slide pages come from a slot
        w.Screen.scroll().Image2Mode = frameless;
        ui::Image& screen = frameless ? *w.Image2 : *w.Image1;
        // What the slide page left on the screen.
        ui::Canvas& c = screen.Picture().Canvas();
        c.Brush.Color = ui::clBlack;
        c.FillRect({0, 0, 300, 300});
        x->sendTo("192.168.1.10", 6733, "slide page", nullptr);
        d.lan.clock.runUntilIdle();
        x->sendTo("192.168.1.10", 6711, "first", nullptr);
        d.lan.clock.runUntilIdle();
        ASSERT_TRUE(w.realTimeDisplay());
        ASSERT_TRUE(d.scrolling()) << "no tick has drawn the line yet";
        int ink = 0;
        for (int y = 0; y < 300; ++y)
            for (int xx = 0; xx < 300; xx++)
                ink += screen.Picture().Canvas().Pixels(xx, y) != w.RichEdit2->color();
        EXPECT_EQ(ink, 0);
    }
}

} // namespace
} // namespace mirelo::testing
