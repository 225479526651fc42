// One key release in a sub-input box of 250 bytes until its monitor texts
// are handed to the network (the partner's monitor text and the member-
// monitor text to each of three checked members), beside the same release
// in the main input part in the same run. Both boxes feed the monitors
// through the same steps, so "vs_main_input" should stay near 1.
#include "input_monitor_world.h"
#include "../platform/ui/key_events.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

using World = mirelo::testing::InputMonitorWorld;

World& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static World* w = new World();
    return *w;
}

// The mean time of one key release in the box, the network settled between
// releases; every release must hand over four datagrams.
double secondsPerRelease(World& world, ui::RichEdit& box, int runs)
{
    const std::string input = mirelo::testing::monitorInputOf(250);
    box.setText(input);
    box.setSelStart(static_cast<int>(input.size()));
    world.settle();
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        mirelo::testing::keyRelease(box.widget(), Qt::Key_A);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        if (world.handed() != 4)
            std::abort();
        world.settle();
    }
    return total / runs;
}

void BM_SubInputKeyRelease(benchmark::State& state)
{
    World& w = world();
    input::TForm14& sub = w.a.program->subInputWindow();
    ui::RichEdit& box = *sub.RichEdit1;
    secondsPerRelease(w, box, 10); // warm
    double total = 0;
    for (auto _ : state) {
        const double s = secondsPerRelease(w, box, 1);
        state.SetIterationTime(s);
        total += s;
    }
    const double perKey = total / static_cast<double>(state.iterations());
    const double mainKey = secondsPerRelease(w, *w.w().RichEdit1, 2000);
    state.counters["us_per_key"] = perKey * 1e6;
    state.counters["vs_main_input"] = perKey / mainKey;
}
BENCHMARK(BM_SubInputKeyRelease)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
