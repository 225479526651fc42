// The scroll parameter edits and their spinners on a running display: what
// each typed value does to the scroll, tick by tick on virtual time, and
// that no text (empty, not a number, huge, zero or below) can stall the
// scroll, hang the handlers or overflow the row arithmetic.
#include "suite/caption/scroll_state.h"
#include "station.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// A display after its start-up timer (tick 30 ms, acceleration on) with
// the designed metrics: rows 6, spacing 60, step 2. The automatic metrics
// are off, so that a step change keeps the spacing of 60 instead of the
// font's.
struct ParamDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ParamDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        w().CheckBox67->setChecked(false);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    bool scrolling() { return w().Timer1->Interval() != 0; }
    void tick() { lan.clock.advance(w().Timer1->Interval()); }
    void add(int lines)
    {
        for (int i = 0; i < lines; ++i)
            w().ShowReceivedText("line " + std::to_string(i));
    }

    // What the ticks drew until the timer stopped: the offset of each
    // frame in pixels (sub-step times the step the line began with).
    struct Trace {
        int ticks = 0;
        std::vector<int> offsets;
    };
    Trace runUntilIdle()
    {
        Trace t;
        while (scrolling() && t.ticks < 100000) {
            const int subStep = w().Screen.scroll().SubStep;
            tick();
            t.offsets.push_back(subStep * w().Screen.scroll().LineStartStep);
            ++t.ticks;
        }
        return t;
    }
    int conversionErrors(const std::string& text) const
    {
        return a.dialogs.count("'" + text + "'" + sj(" は整数ではありません"));
    }
};

// Each of lines comes in at offsets 0, step, ..., steps * step; one rest
// frame follows the last.
std::vector<int> offsetsOf(int lines, int steps, int step)
{
    std::vector<int> out;
    for (int l = 0; l < lines; ++l)
        for (int k = 0; k <= steps; ++k)
            out.push_back(k * step);
    out.push_back(0);
    return out;
}

TEST(ScrollParametersTest, TickTracesFollowTheParametersAndTheSwitches)
{
    const struct Case {
        const char* name;
        std::function<void(ParamDisplay&)> set;
        int lines;
        int ticks;
        std::vector<int> offsets;
    } cases[] = {
        {"defaults: a line in 31 ticks, then one rest tick", [](ParamDisplay&) {}, 1, 32, offsetsOf(1, 30, 2)},
        {"step 3: 20 steps", [](ParamDisplay& d) { d.w().Edit9->setText("3"); }, 1, 22, offsetsOf(1, 20, 3)},
        {"spacing 50 with step 3: 16 steps of 3, the last 2 pixels at the line change",
         [](ParamDisplay& d) {
             d.w().Edit9->setText("3");
             d.w().Edit12->setText("50");
         },
         2, 2 * 17 + 1, offsetsOf(2, 16, 3)},
        {"step equal to the spacing: one tick a line", [](ParamDisplay& d) { d.w().Edit9->setText("60"); }, 3,
         3 * 2 + 1, offsetsOf(3, 1, 60)},
        {"one line per tick by its button", [](ParamDisplay& d) { d.w().Button83->Click(); }, 2, 2 * 2 + 1,
         offsetsOf(2, 1, 60)},
        // Seven lines on the six rows: the oldest passes by, a screenful
        // scrolls in.
        {"acceleration on: more than 5 pending make 2 into 4, 15 steps", [](ParamDisplay&) {}, 7, 6 * 16 + 1,
         offsetsOf(6, 15, 4)},
        {"acceleration off: the same lines at the base step",
         [](ParamDisplay& d) { d.w().CheckBox5->setChecked(false); }, 7, 6 * 31 + 1, offsetsOf(6, 30, 2)},
        {"static display: the change stands at once, no motion",
         [](ParamDisplay& d) { d.w().CheckBox84->setChecked(true); }, 1, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamDisplay d;
        auto& w = d.w();
        ASSERT_TRUE(w.CheckBox5->Checked());
        c.set(d);
        d.add(c.lines);
        const ParamDisplay::Trace t = d.runUntilIdle();
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.offsets, c.offsets);
        EXPECT_EQ(w.Screen.scroll().pendingLines(), 0);
        EXPECT_EQ(w.Screen.scroll().SubStep, 0);
    }

    // Static display: the screen holds exactly the change, from row 0.
    ParamDisplay d;
    auto& w = d.w();
    w.CheckBox84->setChecked(true);
    d.add(1);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 1);
    EXPECT_EQ(w.RichEdit2->line(w.Screen.scroll().lineOfRow(0)), "line 0");
}

TEST(ScrollParametersTest, StepEditCasesBetweenLinesHalfWayAndAfterStaticDisplay)
{
    {
        SCOPED_TRACE("a step equal to the spacing");
        ParamDisplay d;
        auto& w = d.w();
        w.Edit9->setText("60");
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 60);
        EXPECT_EQ(w.Screen.scroll().LineSpacing, 60);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 1);
        EXPECT_EQ(w.Edit10->Text(), "1");
        EXPECT_EQ(w.Screen.scroll().BaseStep, 60);
        EXPECT_EQ(w.UpDown4->Position(), 60);
        // Above the spacing: cut to it, and the edit says so.
        w.Edit9->setText("75");
        EXPECT_EQ(w.Edit9->Text(), "60");
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 60);
    }
    {
        SCOPED_TRACE("3 between two lines, then the spacing 50");
        ParamDisplay d;
        auto& w = d.w();
        d.add(1);
        d.runUntilIdle();
        w.Edit9->setText("3");
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 3);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 20);
        EXPECT_EQ(w.Edit10->Text(), "20");
        EXPECT_EQ(w.Screen.scroll().BaseStep, 3);
        w.Edit12->setText("50");
        EXPECT_EQ(w.Screen.scroll().LineSpacing, 50);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 16);
        EXPECT_EQ(w.Edit10->Text(), "16");
        EXPECT_EQ(w.UpDown9->Position(), 50);
    }
    {
        SCOPED_TRACE("half way");
        ParamDisplay d;
        auto& w = d.w();
        d.add(1);
        for (int i = 0; i < 5; ++i)
            d.tick();
        ASSERT_EQ(w.Screen.scroll().SubStep, 5);
        w.Edit9->setText("5");
        EXPECT_EQ(w.Edit9->Text(), "5");
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 2);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 30);
        EXPECT_EQ(w.Screen.scroll().BaseStep, 2);
        EXPECT_EQ(w.Edit10->Text(), "30");
        // The line goes on as it began: offsets 10 .. 60, then the rest.
        const ParamDisplay::Trace t = d.runUntilIdle();
        EXPECT_EQ(t.ticks, 26 + 1);
        EXPECT_EQ(t.offsets.front(), 10);

        // Static display on and off again: the step comes back from the
        // step edit and the steps per line with it, never carrying a line
        // past the spacing (5 x 12 = 60, not 5 x 30).
        w.CheckBox8->setChecked(true);
        w.CheckBox84->setChecked(true);
        EXPECT_FALSE(w.CheckBox8->Checked()) << "static display switches 空行のみ改行 off";
        d.add(2);
        d.runUntilIdle();
        EXPECT_EQ(w.Screen.scroll().DisplayRows, 1);
        w.CheckBox84->setChecked(false);
        EXPECT_EQ(w.Screen.scroll().DisplayRows, 6);
        EXPECT_EQ(w.Screen.scroll().LineSpacing, 60);
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 5);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 12);
    }
    {
        SCOPED_TRACE("static display off after a step change between lines");
        ParamDisplay d;
        auto& w = d.w();
        w.Edit9->setText("3");
        w.CheckBox84->setChecked(true);
        d.add(3);
        d.runUntilIdle();
        w.CheckBox84->setChecked(false);
        EXPECT_EQ(w.Screen.scroll().DisplayRows, 6);
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 3);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 20);
        d.add(1);
        EXPECT_EQ(d.runUntilIdle().offsets, offsetsOf(1, 20, 3));
    }
    {
        SCOPED_TRACE("automatic metrics: the step against the spacing they leave");
        ParamDisplay d;
        auto& w = d.w();
        ui::FontSpec f = w.RichEdit2->font();
        f.Size = 36; // 48 pixels
        w.RichEdit2->setFont(f);
        w.CheckBox67->setChecked(true);
        ASSERT_EQ(w.Screen.scroll().LineSpacing, 48);
        // A spacing typed meanwhile is the font's again at the next step
        // change, and the step is taken against that.
        w.Edit12->setText("60");
        w.Edit9->setText("3");
        EXPECT_EQ(w.Edit12->Text(), "48");
        EXPECT_EQ(w.Screen.scroll().LineSpacing, 48);
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 3);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 16);
        EXPECT_EQ(w.Edit10->Text(), "16");
        // Below the typed spacing but not below the font's: the step of the
        // spacing, one tick a line.
        w.Edit12->setText("60");
        w.Edit9->setText("50");
        EXPECT_EQ(w.Edit9->Text(), "48");
        EXPECT_EQ(w.Screen.scroll().LineSpacing, 48);
        EXPECT_EQ(w.Screen.scroll().ScrollStep, 48);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, 1);
    }
}

TEST(ScrollParametersTest, ZeroAndNegativeSpacingStepAndTickNeverStallOrHangTheScroll)
{
    // Each of these once had the step and spacing handlers hand the step
    // back and forth for ever, or left the timer idle with lines pending.
    const struct {
        const char *spacing, *step, *tick;
        int scrollStep, lineSpacing, stepsPerLine;
        const char* stepShown;
        int ticksForALine;
    } cases[] = {
        {"0", "5", "30", 1, 1, 1, "1", 3},
        {"-60", "5", "30", 1, 1, 1, "1", 3},
        {"0", "0", "30", 1, 1, 1, "1", 3},
        {"60", "0", "30", 1, 60, 60, "1", 62},
        {"60", "-4", "30", 1, 60, 60, "1", 62},
        {"60", "2", "0", 2, 60, 30, "2", 32},
        {"60", "2", "-30", 2, 60, 30, "2", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("spacing ") + c.spacing + ", step " + c.step + ", tick " + c.tick);
        ParamDisplay d;
        auto& w = d.w();
        w.Edit12->setText(c.spacing);
        w.Edit9->setText(c.step);
        w.Edit11->setText(c.tick);
        EXPECT_EQ(w.Screen.scroll().ScrollStep, c.scrollStep);
        EXPECT_EQ(w.Screen.scroll().LineSpacing, c.lineSpacing);
        EXPECT_EQ(w.Screen.scroll().StepsPerLine, c.stepsPerLine);
        EXPECT_EQ(w.Edit9->Text(), c.stepShown);
        EXPECT_EQ(w.Edit12->Text(), c.spacing) << "the spacing edit keeps what was typed";
        EXPECT_GE(w.Screen.scroll().ScrollTickMs, 1);
        d.add(1);
        EXPECT_EQ(d.runUntilIdle().ticks, c.ticksForALine);
        EXPECT_TRUE(d.a.dialogs.shown.empty());
    }

    // A tick below 1 becomes 1 in its edit too, so that the start-up and
    // the input part, which read the edit, find a tick that runs.
    ParamDisplay d;
    d.w().Edit11->setText("0");
    EXPECT_EQ(d.w().Edit11->Text(), "1");
    EXPECT_EQ(d.w().Screen.scroll().ScrollTickMs, 1);
    EXPECT_EQ(d.w().UpDown5->Position(), 1);
}

TEST(ScrollParametersTest, TextsThatAreNoIntegersShowTheConversionErrorOnceAndKeepTheLastGoodValue)
{
    using W = display::Tvesk2e;
    const struct {
        ui::Edit* W::*edit;
        ui::UpDown* W::*spinner;
        std::function<int(const W&)> member;
        const char* text;
        int errors; // 0: an empty text that the edit ignores
    } cases[] = {
        {&W::Edit8, &W::UpDown8, [](const W& w) { return w.Screen.scroll().DisplayRows; }, "abc", 1},
        {&W::Edit8, &W::UpDown8, [](const W& w) { return w.rewriteRowCount(); }, "", 1},
        {&W::Edit12, &W::UpDown9, [](const W& w) { return w.Screen.scroll().LineSpacing; }, "6O", 1},
        {&W::Edit12, &W::UpDown9, [](const W& w) { return w.Screen.scroll().StepsPerLine; }, "", 1},
        {&W::Edit9, &W::UpDown4, [](const W& w) { return w.Screen.scroll().ScrollStep; }, "1.5", 1},
        {&W::Edit9, &W::UpDown4, [](const W& w) { return w.Screen.scroll().ScrollStep; }, "", 0},
        {&W::Edit11, &W::UpDown5, [](const W& w) { return w.Screen.scroll().ScrollTickMs; }, "３０", 1},
        {&W::Edit11, &W::UpDown5, [](const W& w) { return w.Screen.scroll().ScrollTickMs; }, "", 0},
        {&W::Edit43, &W::UpDown6, [](const W& w) { return w.Screen.scroll().AccelThreshold; }, "five", 1},
        {&W::Edit43, &W::UpDown6, [](const W& w) { return w.Screen.scroll().AccelThreshold; }, "", 0},
        {&W::Edit44, &W::UpDown7, [](const W& w) { return w.Screen.scroll().AccelFactor; }, "99999999999", 1},
        {&W::Edit44, &W::UpDown7, [](const W& w) { return w.Screen.scroll().AccelFactor; }, "", 0},
    };
    for (const auto& c : cases) {
        ParamDisplay d;
        auto& w = d.w();
        ui::Edit& edit = *(w.*c.edit);
        SCOPED_TRACE(edit.Name() + " := \"" + c.text + "\"");
        const int before = c.member(w);
        const int position = (w.*c.spinner)->Position();
        edit.setText(sj(c.text));
        EXPECT_EQ(d.conversionErrors(sj(c.text)), c.errors);
        EXPECT_EQ(d.a.dialogs.shown.size(), static_cast<std::size_t>(c.errors));
        EXPECT_EQ(c.member(w), before);
        EXPECT_EQ((w.*c.spinner)->Position(), position);
        EXPECT_EQ(edit.Text(), sj(c.text)) << "the edit keeps the text";
        // The scroll goes on as it was.
        d.add(1);
        EXPECT_EQ(d.runUntilIdle().ticks, 32);
    }

    // One line per tick with a spacing edit that holds no integer: one
    // error, nothing changed.
    ParamDisplay d;
    auto& w = d.w();
    w.Edit12->setText("x");
    d.a.dialogs.clear();
    w.Button83->Click();
    EXPECT_EQ(d.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(d.conversionErrors("x"), 1);
    EXPECT_EQ(w.Edit9->Text(), "2");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 2);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 30);
}

TEST(ScrollParametersTest, HugeValuesAreBoundedAndNothingOverflows)
{
    ParamDisplay d;
    auto& w = d.w();
    const std::string huge = "2147483647";
    w.Edit8->setText(huge);
    w.Edit12->setText(huge);
    EXPECT_EQ(w.Edit8->Text(), huge);
    EXPECT_EQ(w.Edit12->Text(), huge);
    // The spinners go to 9999; the screen takes what a screen could show.
    EXPECT_EQ(w.Screen.scroll().DisplayRows, caption::kMaxScreenRows);
    EXPECT_EQ(w.rewriteRowCount(), caption::kMaxScreenRows);
    EXPECT_EQ(w.Screen.scroll().LineSpacing, caption::kMaxLineSpacing);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, caption::kMaxLineSpacing / 2);
    EXPECT_EQ(w.UpDown8->Position(), 9999);
    EXPECT_EQ(w.UpDown9->Position(), 9999);
    w.Edit9->setText(huge);
    EXPECT_EQ(w.Edit9->Text(), std::to_string(caption::kMaxLineSpacing));
    EXPECT_EQ(w.Screen.scroll().ScrollStep, caption::kMaxLineSpacing);
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 1);
    // The largest screen still draws every frame and a line comes in.
    d.add(1);
    EXPECT_EQ(d.runUntilIdle().ticks, 3);
    EXPECT_TRUE(d.a.dialogs.shown.empty());

    // Back to the designed metrics, with a factor near int's end: the
    // accelerated step is the spacing, one tick a line.
    w.Edit8->setText("6");
    w.Edit12->setText("60");
    w.Edit9->setText("2");
    w.Edit44->setText(huge);
    EXPECT_EQ(w.Screen.scroll().AccelFactor, INT_MAX);
    EXPECT_EQ(w.UpDown7->Position(), 100);
    d.add(7);
    EXPECT_TRUE(w.Screen.scroll().Accelerating);
    EXPECT_EQ(w.Edit9->Text(), "60");
    EXPECT_EQ(w.Screen.scroll().ScrollStep, 60);
    EXPECT_EQ(d.runUntilIdle().ticks, 6 * 2 + 1) << "seven lines on six rows: a screenful scrolls";

    // Steps per line read back from their mirror never outgrow the spacing.
    ParamDisplay e;
    e.w().Edit10->setText(huge);
    e.w().CheckBox84->setChecked(true);
    e.w().CheckBox84->setChecked(false);
    EXPECT_EQ(e.w().Screen.scroll().StepsPerLine, 30);
    e.add(1);
    EXPECT_EQ(e.runUntilIdle().ticks, 32);

    // A huge tick is a slow scroll, not a stalled one: the timer runs.
    e.w().Edit11->setText(huge);
    EXPECT_EQ(e.w().Screen.scroll().ScrollTickMs, INT_MAX);
    e.add(1);
    EXPECT_EQ(e.w().Timer1->Interval(), INT_MAX);
}

TEST(ScrollParametersTest, ASpinnerClickWritesItsPositionIntoItsEditWhoseHandlerRuns)
{
    using W = display::Tvesk2e;
    using Dir = ui::UpDown::Direction;
    const struct {
        ui::UpDown* W::*spinner;
        ui::Edit* W::*edit;
        Dir dir;
        const char* text;
        std::function<int(const W&)> member;
        int value;
    } cases[] = {
        {&W::UpDown8, &W::Edit8, Dir::Up, "7", [](const W& w) { return w.Screen.scroll().DisplayRows; }, 7},
        {&W::UpDown9, &W::Edit12, Dir::Down, "59", [](const W& w) { return w.Screen.scroll().LineSpacing; }, 59},
        {&W::UpDown4, &W::Edit9, Dir::Up, "3", [](const W& w) { return w.Screen.scroll().StepsPerLine; }, 20},
        {&W::UpDown5, &W::Edit11, Dir::Up, "31", [](const W& w) { return w.Screen.scroll().ScrollTickMs; }, 31},
        {&W::UpDown6, &W::Edit43, Dir::Down, "4", [](const W& w) { return w.Screen.scroll().AccelThreshold; }, 4},
        {&W::UpDown7, &W::Edit44, Dir::Up, "3", [](const W& w) { return w.Screen.scroll().AccelFactor; }, 3},
        {&W::UpDown7, &W::Edit44, Dir::Down, "2", [](const W& w) { return w.Screen.scroll().AccelFactor; }, 2}, // its least
    };
    for (const auto& c : cases) {
        ParamDisplay d;
        auto& w = d.w();
        SCOPED_TRACE((w.*c.spinner)->Name());
        ASSERT_EQ(text::intToStr((w.*c.spinner)->Position()), (w.*c.edit)->Text()) << "in step at the start";
        (w.*c.spinner)->Click(c.dir);
        EXPECT_EQ((w.*c.edit)->Text(), c.text);
        EXPECT_EQ(c.member(w), c.value);
    }

    // The arrows on the screen are the same clicks.
    ParamDisplay d;
    auto& w = d.w();
    auto* up = w.UpDown8->widget()->findChild<QToolButton*>(QStringLiteral("up"));
    ASSERT_NE(up, nullptr);
    up->click();
    EXPECT_EQ(w.Edit8->Text(), "7");
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 7);

    // A typed value beyond the spinner's range stays in the edit and counts
    // (within the scroll's bounds); the spinner holds its end, and a click
    // from there writes the spinner's own value.
    w.Edit8->setText("20000");
    EXPECT_EQ(w.Edit8->Text(), "20000");
    EXPECT_EQ(w.UpDown8->Position(), 9999);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, caption::kMaxScreenRows);
    w.UpDown8->Click(Dir::Down);
    EXPECT_EQ(w.Edit8->Text(), "9998");
    EXPECT_EQ(w.Screen.scroll().DisplayRows, caption::kMaxScreenRows);
    w.Edit43->setText("0");
    EXPECT_EQ(w.Screen.scroll().AccelThreshold, 0);
    EXPECT_EQ(w.UpDown6->Position(), 1);
    w.Edit44->setText("500");
    EXPECT_EQ(w.Screen.scroll().AccelFactor, 500);
    EXPECT_EQ(w.UpDown7->Position(), 100);
    EXPECT_TRUE(d.a.dialogs.shown.empty());
}

TEST(ScrollParametersTest, RowsAndSpacingRepaintWhileTheSecondMonitorIsShown)
{
    ParamDisplay d;
    auto& w = d.w();
    d.add(1);
    for (int i = 0; i < 5; ++i)
        d.tick();
    // Without the second monitor the scroll goes on.
    w.Edit8->setText("5");
    w.Edit12->setText("50");
    EXPECT_TRUE(d.scrolling());
    EXPECT_EQ(w.Screen.scroll().SubStep, 5);

    // With it, each repaints the rest position at once.
    for (ui::Edit* edit : {w.Edit8, w.Edit12}) {
        SCOPED_TRACE(edit->Name());
        w.CheckBox38->setChecked(true);
        d.add(1);
        d.tick();
        d.tick();
        ASSERT_TRUE(d.scrolling());
        edit->setText("40");
        EXPECT_FALSE(d.scrolling());
        EXPECT_EQ(w.Screen.scroll().SubStep, 0);
        w.CheckBox38->setChecked(false);
    }
}

TEST(ScrollParametersTest, UndoRepaintIsOnInTheFormAndRefusedWhileTheTagsAreOn)
{
    ParamDisplay d;
    auto& w = d.w();
    EXPECT_TRUE(w.CheckBox16->Checked());
    const std::string refused = sj("「表示３」ページの「半角文字で表示を指定」の時は指定できません。 ");

    // Off and on again without tags: nothing said.
    w.CheckBox16->Click();
    w.CheckBox16->Click();
    EXPECT_TRUE(w.CheckBox16->Checked());
    EXPECT_TRUE(d.a.dialogs.shown.empty());

    w.CheckBox16->setChecked(false);
    w.CheckBox32->setChecked(true);
    for (const bool warnings : {true, false}) {
        SCOPED_TRACE(warnings ? "warning switch on" : "warning switch off");
        d.a.dialogs.clear();
        w.CheckBox23->setChecked(warnings);
        w.CheckBox16->Click();
        EXPECT_FALSE(w.CheckBox16->Checked());
        EXPECT_EQ(d.a.dialogs.count(refused), warnings ? 1 : 0);
        EXPECT_EQ(d.a.dialogs.shown.size(), warnings ? 1u : 0u);
    }

    // The F11 keys switch it off with their own notice.
    w.CheckBox23->setChecked(true);
    w.CheckBox32->setChecked(false);
    w.CheckBox16->setChecked(true);
    d.a.dialogs.clear();
    w.CheckBox50->setChecked(true);
    EXPECT_FALSE(w.CheckBox16->Checked());
    EXPECT_EQ(d.a.dialogs.countContaining(sj("「Ｕｎｄｏの表示方法」の「描画する」のチェックを外しました。")), 1);
}

} // namespace
} // namespace mirelo::testing
