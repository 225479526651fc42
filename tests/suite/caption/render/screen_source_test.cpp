// The screen images painted straight from the frame caches: what the window
// shows, what a reader of the bitmap finds and what a drawing over the frame
// does, in every place the scroll draws (the framed window, the frameless
// screen, the second monitor), with and without tags, in both writing
// directions.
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

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

namespace mirelo::caption {
namespace {

using testing::pixelsOf;

constexpr int kWidth = 320, kHeight = 240, kTickMs = 30;
constexpr ui::Color kBackground = ui::clBlack, kCover = 0x00FF00;

enum class Place { Framed, SecondMonitor, Frameless };

struct Case {
    bool tagged;
    bool vertical;
    Place place;
};

std::string line(int n, bool tagged)
{
    const std::string number = std::to_string(n);
    if (tagged && n % 2 == 0)
        return text::sj("`1字幕の`rぎょう`s行`0が") + number + text::sj("`3番目`0です");
    return text::sj("字幕の") + number + text::sj("行目です");
}

// A screen on a bare form, its side surface the frameless screen's image or
// the second monitor's (on a window of its own), and the scroll drawing
// there or on the framed window's image.
struct ScreenWorld {
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", text::sj("表示")};
    ui::Form monitorForm{app, "Form2", text::sj("第２モニタ")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    ui::Image* monitor = ui::Control::create<ui::Image>(&monitorForm, "Image2");
    mirelo::testing::FakeScreenView view;
    std::unique_ptr<CaptionScreen> screen = std::make_unique<CaptionScreen>();
    int next = 0;

    explicit ScreenWorld(const Case& c)
    {
        view.tagged = c.tagged;
        view.vertical = c.vertical;
        view.outlined = Outline{true, 1, 0xFF0000};
        view.tagSettings.ruby.on = true;
        view.main = main;
        view.side = c.place == Place::SecondMonitor ? monitor : side;
        view.onSecondMonitor = c.place == Place::SecondMonitor;
        box->setColor(kBackground);
        ui::FontSpec f = box->font();
        f.Size = 14;
        f.Color = ui::clWhite;
        box->setFont(f);
        box->setBounds(0, 0, 2000, kHeight);
        for (ui::Image* image : {main, side, monitor}) {
            image->setBounds(0, 0, kWidth, kHeight);
            image->Picture().setSize(kWidth, kHeight);
        }
        form.setBounds(0, 0, kWidth, kHeight);
        monitorForm.setBounds(0, 0, kWidth, kHeight);
        form.Show();
        monitorForm.Show();
        screen->attach({box, timer, main, side}, view);
        ScrollState& s = screen->scroll();
        s.ScrollTickMs = kTickMs;
        s.DisplayRows = 5;
        s.LineSpacing = s.LineStartSpacing = 40;
        s.ScrollStep = s.LineStartStep = s.BaseStep = 3;
        s.StepsPerLine = s.LineStartSteps = stepsPerLine(40, 3);
        s.Image2Mode = c.place != Place::Framed;
        box->OnChange = [this] { screen->boxChanged(); };
        timer->OnTimer = [this] { screen->tick(); };
        for (int i = 0; i < 7; ++i)
            addLine();
        screen->scroll().restAt(box->lineCount());
        screen->tagRows().restart(screen->taggedRowSettings().plainState());
        screen->redrawMain();
        if (s.Image2Mode)
            screen->redrawSide();
    }
    void addLine() { screen->append(line(next++, view.tagged), false); }
    ui::Image& surface() { return screen->surface(); }
    // n ticks of the scroll, a new line whenever the last one is in; with
    // read, the surface's bitmap is read after each, as every tick wrote it
    // before the images painted from the caches.
    void ticks(int n, bool read)
    {
        for (int i = 0; i < n; ++i) {
            if (screen->scroll().pendingLines() == 0 && screen->scroll().SubStep == 0)
                addLine();
            if (timer->Interval() == 0)
                timer->setInterval(kTickMs);
            sched.advance(timer->Interval());
            if (read)
                (void)surface().Picture().image();
        }
    }
};

// What the window shows of an image: its widget rendered as a paint would.
QImage shown(ui::Image& image)
{
    return image.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage frameOf(const ui::Image& image) { return image.Picture().image().convertToFormat(QImage::Format_RGB32); }

class ScreenSource : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenSource, TheWindowShowsTheFrameComposedIntoTheBitmapAndReadingThePictureGivesTheSame)
{
    const Case c = GetParam();
    ScreenWorld painted(c), composed(c);
    // Through line starts and ticks within lines, past the stack's ring end.
    for (const int n : {1, 12, 30}) {
        painted.ticks(n, false);
        composed.ticks(n, true);
        ASSERT_NE(painted.surface().source(), nullptr) << "the tick's frame comes from the cache";
        const QImage window = shown(painted.surface());
        const QImage expected = frameOf(composed.surface());
        ASSERT_EQ(window.size(), expected.size());
        EXPECT_TRUE(window == expected) << "after " << n << " more ticks";
        EXPECT_TRUE(frameOf(painted.surface()) == expected) << "the bitmap holds what is shown";
        EXPECT_GT(pixelsOf(painted.surface().Picture(), ui::clWhite, 0, 0, kWidth, kHeight), 100) << "text shows";
    }
    // A second monitor's copy and the frameless screen read the bitmap of
    // what they show: the main image, when it is the surface, reads alike.
    EXPECT_TRUE(frameOf(*painted.main) == frameOf(*composed.main));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, ScreenSource,
    ::testing::Values(Case{false, false, Place::Framed}, Case{false, true, Place::Framed},
                      Case{true, false, Place::Framed}, Case{true, true, Place::Framed},
                      Case{false, false, Place::SecondMonitor}, Case{false, true, Place::SecondMonitor},
                      Case{true, false, Place::SecondMonitor}, Case{true, true, Place::SecondMonitor},
                      Case{false, false, Place::Frameless}, Case{false, true, Place::Frameless},
                      Case{true, false, Place::Frameless}, Case{true, true, Place::Frameless}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        const char* place = c.place == Place::Framed ? "Framed" : c.place == Place::SecondMonitor ? "SecondMonitor"
                                                                                                  : "Frameless";
        return std::string(c.tagged ? "Tagged" : "Plain") + (c.vertical ? "Vertical" : "Horizontal") + place;
    });

TEST(ScreenSourceCover, ADrawingBetweenTwoTicksShowsAndStaysUntilTheNextTick)
{
    ScreenWorld w(Case{false, false, Place::Framed});
    w.ticks(5, false);
    const QImage frame = shown(*w.main);
    // A cover over part of the screen, as a cover or a page draws it.
    ui::Canvas& c = w.main->Canvas();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Brush.Color = kCover;
    c.FillRect(ui::Rect{0, 0, kWidth / 2, kHeight / 2});
    EXPECT_EQ(w.main->source(), nullptr) << "the drawing ends the frame from the cache";

    // Shown over the frame, on every paint until the next tick.
    for (int paints = 0; paints < 3; ++paints) {
        const QImage window = shown(*w.main);
        EXPECT_EQ(pixelsOf(w.main->Picture(), kCover, 0, 0, kWidth, kHeight), kWidth / 2 * (kHeight / 2));
        ui::Bitmap fromWindow;
        fromWindow.setImage(window);
        EXPECT_EQ(pixelsOf(fromWindow, kCover, 0, 0, kWidth / 2, kHeight / 2), kWidth / 2 * (kHeight / 2));
        EXPECT_TRUE(window.copy(kWidth / 2, 0, kWidth / 2, kHeight) == frame.copy(kWidth / 2, 0, kWidth / 2, kHeight))
            << "the rest of the frame as it was";
        QCoreApplication::processEvents();
    }

    // The next tick draws its frame over the cover.
    w.ticks(1, false);
    EXPECT_NE(w.main->source(), nullptr);
    ui::Bitmap fromWindow;
    fromWindow.setImage(shown(*w.main));
    EXPECT_EQ(pixelsOf(fromWindow, kCover, 0, 0, kWidth, kHeight), 0);
    EXPECT_EQ(pixelsOf(w.main->Picture(), kCover, 0, 0, kWidth, kHeight), 0);
}

TEST(ScreenSourceEnd, AScreenTornDownLeavesItsImagesTheirLastFrame)
{
    for (const Place place : {Place::Framed, Place::Frameless}) {
        ScreenWorld w(Case{true, false, place});
        w.ticks(7, false);
        ui::Image& surface = w.surface();
        const QImage last = shown(surface);
        ASSERT_NE(surface.source(), nullptr);
        // A paint is pending when the screen goes.
        surface.Invalidate();
        w.screen.reset();
        EXPECT_EQ(surface.source(), nullptr) << "no source outlives the screen";
        EXPECT_TRUE(shown(surface) == last);
        EXPECT_TRUE(frameOf(surface) == last);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace mirelo::caption
