// The input edition's caption screen at 1920 x 1080 with twenty rows of
// Japanese text, through its main window: every tick of a scroll that
// never rests (the next line arrives as the last one is in), as Timer1 runs
// it, through the suite's plain-row frame cache.
//
// Reports "vs_fill_copy" and "cpu_vs_fill_copy": the time per frame over
// one fill and one copy of a bitmap of the screen's size measured in the
// same run (frame_timing.h); the target is within 2.
#include "../input-edition/fixtures.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

using namespace mirelo;

namespace {

constexpr int kRows = 20;
constexpr int kSpacing = 54;

std::string hdLine(int n)
{
    return text::sj("話者の発言を要約して字幕の一行がここに入ります。") + std::to_string(n) +
           text::sj("番目の行です");
}

// An input edition past its start-up on a 1900 x 1060 screen, whose image
// is the screen plus 20 each way: 1920 x 1080.
struct InputWorld {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    int next = 0;
    InputWorld()
    {
        a.screens.list = {app::ScreenGeometry{0, 0, 1900, 1060, 96}};
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        w().CheckBox19->setChecked(false);
        w().CheckBox67->setChecked(false);
        w().CheckBox5->setChecked(false);
        w().Edit8->setText(std::to_string(kRows));
        w().Edit12->setText(std::to_string(kSpacing));
        // Wide enough that no line wraps.
        w().RichEdit2->setWidth(4000);
        for (int i = 0; i < kRows + 2; ++i)
            w().ShowReceivedText(hdLine(next++));
        lan.clock.advance(600000);
    }
    input::Tvesk2e& w() { return a.w(); }
};

InputWorld& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static InputWorld* w = new InputWorld();
    return *w;
}

void BM_InputScreenTick(benchmark::State& state)
{
    InputWorld& iw = world();
    input::Tvesk2e& w = iw.w();
    const auto step = [&](mirelo::testing::FrameTime* total) {
        if (w.Screen.scroll().pendingLines() == 0 && w.Screen.scroll().SubStep == 0)
            w.ShowReceivedText(hdLine(iw.next++));
        const mirelo::testing::FrameTime t = mirelo::testing::timed([&] { w.Timer1Timer(); });
        if (total)
            *total += t;
    };
    // One line untimed: the stack's first drawing is a one-off.
    for (int i = 0; i < 2 * caption::stepsPerLine(kSpacing, 2) + 2; ++i)
        step(nullptr);
    mirelo::testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        step(&total);
        ++frames;
    }
    const ui::Bitmap& screen = w.Image1->Picture();
    mirelo::testing::reportRatios(state, total, frames, screen.Width(), screen.Height());
    state.counters["width"] = screen.Width();
    state.counters["height"] = screen.Height();
}
BENCHMARK(BM_InputScreenTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
