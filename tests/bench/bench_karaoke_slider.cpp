// One change of the line karaoke's slider on a full-HD display at rest:
// the rows drawn afresh with their outlines (20 of them) and the wipe
// merged over them, against one plain fill and copy of a bitmap of the
// caption screen's size measured in the same run ("vs_fill_copy", and
// "cpu_vs_fill_copy" in CPU time, see frame_timing.h). A slider dragged
// sends up to 100 changes a second, so a change must take well under
// 10 ms ("changes_per_s").
#include "../display-edition/station.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

using namespace mirelo;

namespace {

struct KaraokeWorld {
    testing::Lan lan;
    testing::Station a{lan, "A", {"192.168.1.10/24"}};
    int step = 0;
    KaraokeWorld()
    {
        a.screens.list = {app::ScreenGeometry{0, 0, 1920, 1080, 96}};
        if (!a.start(lan.clock))
            std::abort();
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        w().CheckBox23->setChecked(false);
        w().CheckBox67->setChecked(false);
        w().setBounds(0, 0, 1920, 1080);
        w().Image1->Picture().setSize(1920, 1080);
        w().Edit8->setText("19"); // rows 0 to 19
        w().CheckBox9->setChecked(true);
        for (int i = 0; i < 40; ++i)
            w().ShowReceivedText(text::sj("カラオケの色が変わっていく字幕の一行です。") + std::to_string(i));
        lan.clock.advance(600000);
        lan.clock.runUntilIdle();
        if (w().Timer1->Interval() != 0)
            std::abort(); // the display must be idle
        remote().CheckBox58->setChecked(true);
        w().placeKaraokeLine(w().Screen.scroll().ShownLine - 5);
    }
    display::Tvesk2e& w() { return a.w(); }
    display::TForm7& remote() { return a.program->karaokeRemoteWindow(); }
    // Back and forth across the line, never at its ends.
    int nextPosition()
    {
        ++step;
        return 2 + (step * 7) % 97;
    }
};

KaraokeWorld& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static KaraokeWorld* w = new KaraokeWorld();
    return *w;
}

void BM_LineKaraokeSliderChange(benchmark::State& state)
{
    KaraokeWorld& w = world();
    w.remote().TrackBar1->setPosition(w.nextPosition()); // untimed: the first frame's caches
    testing::FrameTime total;
    long changes = 0;
    for (auto _ : state) {
        const int p = w.nextPosition();
        const testing::FrameTime t = testing::timed([&] { w.remote().TrackBar1->setPosition(p); });
        state.SetIterationTime(t.wall);
        total += t;
        ++changes;
    }
    const ui::Bitmap& screen = w.w().Image1->Picture();
    testing::reportRatios(state, total, changes, screen.Width(), screen.Height());
    state.counters["rows"] = w.w().Screen.scroll().DisplayRows + 1;
    state.counters["screen_width"] = screen.Width();
    state.counters["screen_height"] = screen.Height();
    state.counters["changes_per_s"] = static_cast<double>(changes) / (total.wall > 0 ? total.wall : 1);
}
BENCHMARK(BM_LineKaraokeSliderChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
