// The caption screen's own frames, through the screen itself (the display
// box, the tick timer and the screen images on a bare form, its options
// from a fake view): a full-HD screen of twenty rows of Japanese text,
// outlined, and the same with backquote tags (colours, a picture, ruby) in
// every other line.
//
//   BM_ScreenTick        a tick of a scroll that never rests (a new line
//                        comes as the last one is in): line starts and
//                        ticks within a line, as the timer runs them, in
//                        horizontal and in vertical writing: the tick
//                        alone (painted 0); the tick and the window's
//                        paint of its frame into a backing image (painted
//                        1); the tick, the frame taken into the bitmap and
//                        the window painted (painted 2: what a tick cost
//                        while every frame was composed into the bitmap);
//   BM_ScreenRepaint     a repaint at rest that changes nothing the rows
//                        show (an expose, the same frame again), on the
//                        framed screen and composed over a background
//                        picture;
//   BM_MainWindowRepaint the same through a display edition's main window
//                        (its own screen size and options), in both
//                        display builds ("later").
//
// Each reports "vs_fill_copy" and "cpu_vs_fill_copy": its time per frame
// over one fill and one copy of a bitmap of the screen's size measured in
// the same run (frame_timing.h).
#include "../display-edition/later-build/later_station.h"
#include "../display-edition/station.h"
#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"
#include "../fixtures/fake_screen_view.h"

#include "suite/caption/caption_screen.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using namespace mirelo;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRows = 20;
constexpr int kSpacing = 54;
constexpr int kStep = 2;

std::string hdLine(int n)
{
    return text::sj("話者の発言を要約して字幕の一行がここに入ります。") + std::to_string(n) +
           text::sj("番目の行です");
}

std::string hdTaggedLine(int n)
{
    if (n % 2 != 0)
        return hdLine(n);
    return text::sj("`1話者の`rはつげん`s発言を`0要約して`a　　字幕の") + std::to_string(n) +
           text::sj("`rぎょう`s行`3です`0");
}

// What the screen draws here besides the text: a red square for the
// picture tag and a background picture with something in it, a gradient of
// bands. The backdrop never changes, as a background picture between two
// loads does in the program.
struct BenchPictures {
    ui::Bitmap picture{24, 24};
    ui::Bitmap backdrop{kWidth, kHeight};

    BenchPictures()
    {
        picture.Canvas().Brush.Color = ui::clRed;
        picture.Canvas().FillRect(ui::Rect{0, 0, 24, 24});
        ui::Canvas& c = backdrop.Canvas();
        for (int y = 0; y < kHeight; y += 40) {
            c.Brush.Color = static_cast<ui::Color>(0x202020 + (y / 40) * 0x000403);
            c.FillRect(ui::Rect{0, y, kWidth, y + 40});
        }
    }
};

struct ScreenWorld {
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", text::sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    BenchPictures pictures;
    testing::FakeScreenView view;
    caption::CaptionScreen screen;
    int next = 0;
    QImage backing;

    explicit ScreenWorld(bool tagged, bool overBackground, bool vertical = false, bool shown = false)
    {
        view.tagged = tagged;
        view.vertical = vertical;
        view.overBackground = overBackground;
        view.main = main;
        view.side = side;
        view.outlined = caption::Outline{true, 2, ui::clBlack};
        view.tagSettings.ruby.on = true;
        view.tagSettings.pictures[0] = &pictures.picture;
        view.backdrop = &pictures.backdrop;
        box->setColor(ui::clBlack);
        ui::FontSpec f = box->font();
        f.Name = text::sj("ＭＳ Ｐゴシック");
        f.Size = 36;
        f.Color = ui::clWhite;
        box->setFont(f);
        // Wide enough that no line wraps.
        box->setBounds(0, 0, 4000, kHeight);
        for (ui::Image* image : {main, side}) {
            image->setBounds(0, 0, kWidth, kHeight);
            image->Picture().setSize(kWidth, kHeight);
        }
        if (shown)
            backing = QImage(kWidth, kHeight, QImage::Format_RGB32);
        screen.attach({box, timer, main, side}, view);
        caption::ScrollState& s = screen.scroll();
        s.ScrollTickMs = 30;
        s.DisplayRows = kRows;
        s.LineSpacing = s.LineStartSpacing = kSpacing;
        s.ScrollStep = s.LineStartStep = s.BaseStep = kStep;
        s.StepsPerLine = s.LineStartSteps = caption::stepsPerLine(kSpacing, kStep);
        // The frameless screen composes over the background in the main
        // image; the framed one draws there itself.
        s.Image2Mode = overBackground;
        box->OnChange = [this] { screen.boxChanged(); };
        for (int i = 0; i < kRows + 2; ++i)
            addLine();
        screen.scroll().restAt(box->lineCount());
        screen.tagRows().restart(screen.taggedRowSettings().plainState());
    }
    // The window's paint of the main image, as into a backing store of a
    // 24-bit screen.
    void paintWindow() { main->widget()->render(&backing, QPoint(), QRegion(), QWidget::DrawChildren); }
    void addLine()
    {
        const std::string line = view.tagged ? hdTaggedLine(next) : hdLine(next);
        ++next;
        screen.append(line, false);
    }
};

// A scroll that never rests: the next line arrives as the last one is in
// (untimed); every tick is timed as the timer runs it.
void BM_ScreenTick(benchmark::State& state)
{
    const long painted = state.range(2);
    ScreenWorld w(state.range(0) != 0, false, state.range(1) != 0, painted != 0);
    const auto step = [&](testing::FrameTime* total, testing::FrameTime* starts, long* startFrames) {
        if (w.screen.scroll().pendingLines() == 0 && w.screen.scroll().SubStep == 0)
            w.addLine();
        const bool lineStart = w.screen.scroll().SubStep == 0;
        const testing::FrameTime t = testing::timed([&] {
            w.screen.tick();
            if (painted == 2)
                (void)w.main->Picture().image();
            if (painted != 0)
                w.paintWindow();
        });
        if (total)
            *total += t;
        if (starts && lineStart) {
            *starts += t;
            ++*startFrames;
        }
    };
    // One line untimed: the stack's first drawing is a one-off.
    for (int i = 0; i < 2 * caption::stepsPerLine(kSpacing, kStep) + 2; ++i)
        step(nullptr, nullptr, nullptr);
    testing::FrameTime total, starts;
    long frames = 0, startFrames = 0;
    for (auto _ : state) {
        step(&total, &starts, &startFrames);
        ++frames;
    }
    testing::reportRatios(state, total, frames, kWidth, kHeight);
    if (startFrames > 0)
        state.counters["line_start_cpu_vs"] =
            starts.cpu / static_cast<double>(startFrames) / testing::fillCopyBaseline(kWidth, kHeight).cpu;
}
BENCHMARK(BM_ScreenTick)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({0, 1, 1})
    ->Args({0, 0, 2})
    ->Args({1, 0, 2})
    ->Args({0, 1, 2})
    ->ArgNames({"tagged", "vertical", "painted"})
    ->Unit(benchmark::kMicrosecond);

// The screen at rest drawn again, nothing changed: framed (the rows over
// the fill) and composed over the background picture.
void BM_ScreenRepaint(benchmark::State& state)
{
    const bool tagged = state.range(0) != 0, composite = state.range(1) != 0;
    ScreenWorld w(tagged, composite);
    w.screen.redrawMain();
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] { w.screen.redrawMain(); });
        ++frames;
    }
    testing::reportRatios(state, total, frames, kWidth, kHeight);
}
BENCHMARK(BM_ScreenRepaint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"tagged", "composite"})
    ->Unit(benchmark::kMicrosecond);

// The main window's repaint of its screen at rest (RedrawScreen1), with the
// outline on, and with tags too; in the result sheet's build and in the
// later build, whose rows draw the same.
template <class Station>
struct WindowWorld {
    testing::Lan lan;
    Station station{lan, "A", {"192.168.1.10/24"}};
    WindowWorld()
    {
        station.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // Notices would pile up in the scripted dialogs.
        w().CheckBox23->setChecked(false);
        w().CheckBox9->setChecked(true);
        std::string all;
        for (int i = 0; i < 40; ++i)
            all += hdTaggedLine(i) + "\r\n";
        w().RichEdit2->setText(all);
        lan.clock.advance(60000);
        w().Screen.scroll().restAt(w().RichEdit2->lineCount());
    }
    display::Tvesk2e& w() { return station.w(); }
};

template <class Station>
display::Tvesk2e& windowOf()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static WindowWorld<Station>* w = new WindowWorld<Station>();
    return w->w();
}

void BM_MainWindowRepaint(benchmark::State& state)
{
    display::Tvesk2e& w = state.range(1) != 0 ? windowOf<testing::LaterStation>() : windowOf<testing::Station>();
    w.CheckBox32->setChecked(state.range(0) != 0);
    w.RedrawScreen1();
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] { w.RedrawScreen1(); });
        ++frames;
    }
    const ui::Bitmap& screen = w.Image1->Picture();
    testing::reportRatios(state, total, frames, screen.Width(), screen.Height());
    state.counters["width"] = screen.Width();
    state.counters["height"] = screen.Height();
}
BENCHMARK(BM_MainWindowRepaint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"tagged", "later"})
    ->Unit(benchmark::kMicrosecond);

// The older generation's frame (plain rows, 640x480) against the display
// edition's in the same run: RedrawScreen1 of both, in turns, over the same
// number of lines. The ratio is about 1: the older screen draws the rows
// the same way.
struct OlderWindowWorld {
    testing::Lan lan;
    testing::FakeHost host{lan, "A", {"192.168.1.10/24"}};
    testing::FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    OlderWindowWorld()
    {
        program = std::make_unique<older::OlderGenerationProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()},
            older::kCorinBuild);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        std::string all;
        for (int i = 0; i < 40; ++i)
            all += "line " + std::to_string(i) + "\r\n";
        w().RichEdit2->setText(all);
        lan.clock.advance(60000);
        w().Screen.scroll().restAt(w().RichEdit2->lineCount());
    }
    older::Tvesk2e& w() { return program->mainWindow(); }
};

void BM_OlderWindowRepaint(benchmark::State& state)
{
    static OlderWindowWorld* world = new OlderWindowWorld();
    older::Tvesk2e& o = world->w();
    display::Tvesk2e& d = windowOf<testing::Station>();
    d.CheckBox32->setChecked(false);
    o.RedrawScreen1();
    d.RedrawScreen1();
    testing::FrameTime older, shown;
    long frames = 0;
    for (auto _ : state) {
        older += testing::timed([&] { o.RedrawScreen1(); });
        shown += testing::timed([&] { d.RedrawScreen1(); });
        ++frames;
    }
    // The screen image's own size: its bitmap takes a frame only when
    // something reads it.
    testing::reportRatios(state, older, frames, o.Image1->Width(), o.Image1->Height());
    state.counters["to_display_edition"] = shown.wall > 0 ? older.wall / shown.wall : 0;
    state.counters["width"] = o.Image1->Width();
    state.counters["height"] = o.Image1->Height();
}
BENCHMARK(BM_OlderWindowRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
