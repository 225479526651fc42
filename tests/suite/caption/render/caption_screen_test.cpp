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
#include "render_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using testing::inkIn;

constexpr ui::Color kBackground = ui::clWhite;
constexpr int kTickMs = 30;
constexpr int kWidth = 400;

struct FakeView final : ScreenView {
    bool vertical = false, staticShow = false, accelerate = false, page = false, join = false;
    ui::Image* side = nullptr;
    int beforeFrames = 0, afterFrames = 0;
    std::vector<int> stepsShown;
    int dropped = 0;

    bool verticalWriting() const override { return vertical; }
    Outline outline() const override { return Outline{false, 2, ui::clBlack}; }
    bool staticDisplay() const override { return staticShow; }
    bool accelerates() const override { return accelerate; }
    bool pageMode() const override { return page; }
    bool joinNonEmpty() const override { return join; }
    bool tags() const override { return false; }
    bool lineBreakRule() const override { return false; }
    bool foldsAtColumns() const override { return false; }
    int foldColumns() const override { return 0; }
    bool background() const override { return false; }
    bool framed() const override { return true; }
    bool secondMonitor() const override { return false; }
    bool redrawsAfterUndo() const override { return true; }
    ui::Image& sideSurface() const override { return *side; }
    bool sideSurfaceFillsWindow() const override { return true; }
    TaggedRowSettings taggedSettings() const override { return {}; }
    int pictureWidthBlanks() const override { return 2; }
    void composeBackground() override {}
    void beforeFrame() override { ++beforeFrames; }
    void afterFrame() override { ++afterFrames; }
    void showStep(int step) override { stepsShown.push_back(step); }
    void linesDropped(int rows) override { dropped += rows; }
};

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
    FakeView view;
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

    // Ticks until the timer stops (or a bound is passed).
    void runScroll(int most = 2000)
    {
        for (int i = 0; i < most && timer->Interval() != 0; ++i)
            sched.advance(timer->Interval());
    }
    const ui::Bitmap& picture() const { return main->Picture(); }
    // Ink in the band of screen row r (rows of 60 pixels from the top).
    int inkInRow(int r) const { return inkIn(picture(), 0, r * 60, kWidth, (r + 1) * 60, kBackground); }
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

} // namespace
} // namespace mirelo::caption
