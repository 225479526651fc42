// The caption screen on its own: a display box, a tick timer and two screen
// images on a bare form, its options given by a fake view, on a virtual
// clock. What each tick draws and when the scroll stops.
#include "suite/caption/caption_screen.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "../../../fixtures/fake_screen_view.h"
#include "render_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using testing::inkBox;
using testing::inkIn;

constexpr ui::Color kBackground = ui::clWhite;
constexpr int kTickMs = 30;
constexpr int kWidth = 400;

// A row of n full-width squares: its ink width tells the rows apart.
std::string squares(int n)
{
    std::string t;
    for (int k = 0; k < n; ++k)
        t += text::sj("■");
    return t;
}

class CaptionScreenTest : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", text::sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    mirelo::testing::FakeScreenView view;
    CaptionScreen screen;
    // The sub-step each tick drew, in order.
    std::vector<int> trace;

    CaptionScreenTest()
    {
        box->setColor(kBackground);
        ui::FontSpec f = box->font();
        f.Size = 24;
        f.Color = ui::clBlack;
        box->setFont(f);
        for (ui::Image* image : {main, side}) {
            image->setBounds(0, 0, kWidth, 7 * 60);
            image->Picture().setSize(kWidth, 7 * 60);
        }
        view.side = side;
        screen.attach({box, timer, main, side}, view);
        screen.scroll().ScrollTickMs = kTickMs;
        box->OnChange = [this] { screen.boxChanged(); };
        timer->OnTimer = [this] {
            trace.push_back(screen.scroll().SubStep);
            screen.tick();
        };
    }

    // A box wide enough that no line of a test wraps into more rows: at
    // the default width a line of a few squares takes several.
    void widenBox() { box->setBounds(0, 0, 2000, 7 * 60); }

    // Ticks until the timer stops (or a bound is passed).
    void runScroll(int most = 2000)
    {
        for (int i = 0; i < most && timer->Interval() != 0; ++i)
            sched.advance(timer->Interval());
    }
    const ui::Bitmap& picture() const { return main->Picture(); }
    // Ink in the band of screen row r (rows of 60 pixels from the top).
    int inkInRow(int r) const { return inkIn(picture(), 0, r * 60, kWidth, (r + 1) * 60, kBackground); }
    // The width of the ink in the band of screen row r, 0 when it has none.
    int inkWidthInRow(int r) const
    {
        const ui::Rect b = inkBox(picture(), 0, r * 60, kWidth, (r + 1) * 60, kBackground);
        return b.Right - b.Left;
    }
    // The lowest ink of the frame: the bottom of the newest line.
    int inkBottom() const { return inkBox(picture(), 0, 0, kWidth, picture().Height(), kBackground).Bottom; }
    // One tick of the scroll timer.
    void tickOnce() { sched.advance(timer->Interval()); }
};

TEST_F(CaptionScreenTest, StaticDisplayDrawsTheChangeAtOnceWithoutMotion)
{
    view.staticShow = true;
    box->addLine(text::sj("一行目"));
    box->addLine(text::sj("二行目"));
    runScroll();
    EXPECT_EQ(trace.size(), 1u) << "one frame, no motion";
    // Both lines from the top of the screen.
    EXPECT_GT(inkInRow(0), 0);
    EXPECT_GT(inkInRow(1), 0);
    EXPECT_EQ(inkInRow(4) + inkInRow(5) + inkInRow(6), 0);
}

TEST_F(CaptionScreenTest, HeldScrollTakesTheLinesUpWhenReleased)
{
    screen.holdScroll();
    box->addLine("held");
    EXPECT_TRUE(screen.scroll().HoldPending);
    EXPECT_EQ(timer->Interval(), 0);
    screen.releaseScroll();
    EXPECT_FALSE(screen.scroll().ScrollHold);
    EXPECT_FALSE(screen.scroll().HoldPending);
    EXPECT_EQ(timer->Interval(), kTickMs);
}

TEST_F(CaptionScreenTest, ALineComesUpOneStepATickForAWholeSpacingThenTheScrollRests)
{
    widenBox();
    const ScrollState& s = screen.scroll();
    ASSERT_EQ(s.DisplayRows, 6);
    ASSERT_EQ(s.LineSpacing, 60);
    ASSERT_EQ(s.ScrollStep, 2);
    ASSERT_EQ(s.StepsPerLine, 30);
    box->addLine(text::sj("■■■■■"));
    EXPECT_EQ(s.pendingLines(), 1);
    EXPECT_EQ(timer->Interval(), kTickMs);
    const int shown = s.ShownLine;

    // Sub-steps 0 to 30, the line 2 pixels higher at each.
    std::vector<int> bottoms;
    for (int i = 0; i <= 30; ++i) {
        tickOnce();
        bottoms.push_back(inkBottom());
        ASSERT_EQ(timer->Interval(), kTickMs) << "tick " << i;
    }
    EXPECT_GT(bottoms[0], 6 * 60) << "the first frame shows the line below the bottom row";
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(bottoms[static_cast<std::size_t>(i)], bottoms[0] - 2 * i) << "tick " << i;
    EXPECT_EQ(s.ShownLine, shown + 1) << "shown once the full spacing was drawn";
    EXPECT_EQ(s.SubStep, 0);

    // One more frame at rest, a whole spacing up, and the timer stops.
    tickOnce();
    EXPECT_EQ(timer->Interval(), 0);
    EXPECT_EQ(inkBottom(), bottoms[0] - 60);
    EXPECT_GT(inkInRow(5), 0) << "the line stands in the bottom row";
    EXPECT_EQ(inkInRow(6), 0);
    std::vector<int> expected;
    for (int i = 0; i <= 30; ++i)
        expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(view.beforeFrames, 32);
    EXPECT_EQ(view.afterFrames, 32);

    // Two lines in a row each take their own 31 ticks, then the rest tick.
    trace.clear();
    box->addLine("a");
    box->addLine("b");
    runScroll();
    EXPECT_EQ(trace.size(), 2u * 31 + 1);
}

TEST_F(CaptionScreenTest, AStepTakenWithinALineComesIntoForceAtTheNextLine)
{
    widenBox();
    ScrollState& s = screen.scroll();
    box->addLine(text::sj("■■■"));
    box->addLine(text::sj("■■■■■"));
    ASSERT_EQ(s.pendingLines(), 2);
    std::vector<int> bottoms;
    for (int i = 0; i < 5; ++i) {
        tickOnce();
        bottoms.push_back(inkBottom());
    }
    ASSERT_EQ(s.SubStep, 5);
    s.takeStep(4, s.LineSpacing);
    EXPECT_EQ(s.StepsPerLine, 15);
    // The line under way goes on at 2 pixels a tick over its 30 steps.
    for (int i = 5; i <= 30; ++i) {
        tickOnce();
        bottoms.push_back(inkBottom());
    }
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(bottoms[static_cast<std::size_t>(i)], bottoms[0] - 2 * i) << "tick " << i;
    EXPECT_EQ(s.SubStep, 0);
    // The next line begins with the new step: 4 pixels a tick, 15 steps.
    bottoms.clear();
    for (int i = 0; i <= 15; ++i) {
        tickOnce();
        bottoms.push_back(inkBottom());
        EXPECT_EQ(s.LineStartStep, 4);
    }
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(bottoms[static_cast<std::size_t>(i)], bottoms[0] - 4 * i) << "tick " << i;
    tickOnce();
    EXPECT_EQ(timer->Interval(), 0);
    EXPECT_EQ(trace.size(), 31u + 16 + 1);
    EXPECT_GT(inkWidthInRow(5), inkWidthInRow(4)) << "the wider, newer line at the bottom";
}

TEST_F(CaptionScreenTest, ACommandedStepIsInForceAtOnceWithinTheLine)
{
    widenBox();
    ScrollState& s = screen.scroll();
    s.Accelerating = true;
    box->addLine(text::sj("■■■■■"));
    std::vector<int> bottoms;
    for (int i = 0; i < 5; ++i) {
        tickOnce();
        bottoms.push_back(inkBottom());
    }
    int shown = 0;
    screen.commandStep(6, s.LineSpacing, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(s.Accelerating);
    EXPECT_EQ(s.BaseStep, 6);
    EXPECT_EQ(s.LineStartStep, 6);
    EXPECT_EQ(s.LineStartSteps, 10);
    // Sub-step 5 of the line now stands 5 steps of 6 pixels up.
    tickOnce();
    EXPECT_EQ(inkBottom(), bottoms[0] - 30);
    tickOnce();
    EXPECT_EQ(inkBottom(), bottoms[0] - 36);
    runScroll();
    EXPECT_EQ(trace.size(), 11u + 1) << "the line ends at its 10th step";
    EXPECT_EQ(inkBottom(), bottoms[0] - 60);
}

TEST_F(CaptionScreenTest, PageModeFillsTheScreenDownwardAndStartsAgainAtTheTop)
{
    widenBox();
    view.page = true;
    const int rows = screen.scroll().DisplayRows;
    // Line n is n + 1 squares wide, so each row tells which line it holds.
    const int first = box->lineCount();
    std::vector<int> newestRow;
    for (int n = 0; n < rows + 3; ++n) {
        SCOPED_TRACE(n);
        box->addLine(squares(n + 1));
        EXPECT_EQ(timer->Interval(), 0) << "nothing scrolls";
        EXPECT_EQ(screen.scroll().ShownLine, box->lineCount());
        // The newest line is the widest on the screen, and the row under it
        // is empty.
        int widest = 0;
        for (int r = 1; r < rows; ++r)
            if (inkWidthInRow(r) > inkWidthInRow(widest))
                widest = r;
        newestRow.push_back(widest);
        if (widest + 1 < rows) {
            // The rule along its top, no text in it.
            EXPECT_EQ(inkIn(picture(), 0, (widest + 1) * 60 + 8, kWidth, (widest + 2) * 60, kBackground), 0);
        }
    }
    EXPECT_TRUE(trace.empty());
    // Downward one row a line, back at the top once the bottom row was used.
    for (std::size_t i = 1; i < newestRow.size(); ++i) {
        if (newestRow[i - 1] == rows - 1)
            EXPECT_EQ(newestRow[i], 0) << i;
        else
            EXPECT_EQ(newestRow[i], newestRow[i - 1] + 1) << i;
    }
    EXPECT_EQ(newestRow.back(), (first + rows + 3) % rows);
}

TEST_F(CaptionScreenTest, AFloodScrollsInOnlyTheLastScreenfulAndEndsOnTheNewestLines)
{
    widenBox();
    struct Case {
        bool accelerate;
        int ticksPerLine;
    };
    for (const Case c : {Case{false, 31}, Case{true, 16}}) {
        SCOPED_TRACE(c.accelerate ? "acceleration on" : "acceleration off");
        ScrollState& s = screen.scroll();
        view.accelerate = c.accelerate;
        view.stepsShown.clear();
        // The step edit takes a step only between two lines.
        view.stepEdit = [&](int step) {
            if (s.SubStep == 0)
                s.takeStep(step, s.LineSpacing);
            s.followBaseStep();
        };
        trace.clear();
        const int rows = s.DisplayRows;
        // Twenty lines at once: fourteen narrow ones, then the last
        // screenful, line k of it k + 1 squares wide.
        const int before = box->lineCount();
        int most = 0;
        for (int i = 0; i < 20; ++i) {
            box->addLine(i < 20 - rows ? std::string(".") : squares(i - (20 - rows) + 1));
            most = std::max(most, s.pendingLines());
        }
        EXPECT_EQ(most, rows) << "never more than a screenful waits";
        EXPECT_EQ(s.pendingLines(), rows);
        EXPECT_EQ(s.ShownLine, before + 20 - rows);
        EXPECT_EQ(s.SubStep, 0);
        EXPECT_EQ(s.Accelerating, c.accelerate);
        EXPECT_EQ(view.stepsShown, c.accelerate ? std::vector<int>{4} : std::vector<int>{});

        runScroll();
        EXPECT_EQ(timer->Interval(), 0);
        EXPECT_EQ(trace.size(), static_cast<std::size_t>(rows * c.ticksPerLine + 1));
        EXPECT_EQ(s.ShownLine, box->lineCount());
        // The rest frame: the last screenful in rows 0 to 5, the newest at
        // the bottom, none of the narrow lines.
        for (int r = 1; r < rows; ++r)
            EXPECT_GT(inkWidthInRow(r), inkWidthInRow(r - 1)) << "row " << r;
        EXPECT_GT(inkWidthInRow(0), 0);
        EXPECT_EQ(inkInRow(rows), 0);

        // A change that finds nothing pending returns to the base step.
        box->addLine("calm");
        EXPECT_FALSE(s.Accelerating);
        EXPECT_EQ(view.stepsShown, c.accelerate ? (std::vector<int>{4, 2}) : std::vector<int>{});
        runScroll();
        EXPECT_EQ(s.ScrollStep, 2);
        EXPECT_EQ(s.StepsPerLine, 30);
    }
}

} // namespace
} // namespace mirelo::caption
