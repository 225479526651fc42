// The input edition's eight-person monitor under its automatic order: every
// member-monitor datagram sets a row's text, and a row that begins or ends
// an input moves the rows. A settled input edition, its monitor shown, with
// all eight rows holding text of 40 bytes.
//
// - BM_RowTextUpdate: one row's text set as the receiver sets it, with the
//   automatic order off: the cost the order comes on top of.
// - BM_RowTextUpdateWithReorder: the same row going from idle to typing and
//   back, each change reordering the rows ("vs_text_update": its time over
//   the plain update measured in the same run).
// - BM_ReorderMonitorRows: the reorder alone, and "vs_layout": its time over
//   one LayoutMonitorRows in the same run.
#include "../input-edition/fixtures.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

struct World {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    World()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // Shown, as it is while anyone watches it (on the offscreen
        // platform): the cells' widgets take every text and move.
        monitor().Show();
        for (input::TForm2::MonitorRow& r : monitor().Rows)
            r.text->setText(std::string(40, 'x'));
        lan.clock.runUntilIdle();
    }
    input::TForm2& monitor() { return a.program->eightPersonMonitorWindow(); }
};

World& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static World* w = new World();
    return *w;
}

// The mean seconds of one call of once over many calls.
template <typename Once>
double secondsPer(const Once& once)
{
    constexpr int kRuns = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i)
        once(i);
    return std::chrono::duration<double>(Clock::now() - start).count() / kRuns;
}

const std::string kTexts[2] = {std::string(40, 'a'), std::string(40, 'b')};

double plainUpdateSeconds(input::TForm2& m)
{
    m.CheckBox2->setChecked(false);
    return secondsPer([&m](int i) { m.Rows[4].text->setText(kTexts[i % 2]); });
}

void BM_RowTextUpdate(benchmark::State& state)
{
    input::TForm2& m = world().monitor();
    m.CheckBox2->setChecked(false);
    int i = 0;
    for (auto _ : state)
        m.Rows[4].text->setText(kTexts[i++ % 2]);
}
BENCHMARK(BM_RowTextUpdate)->Unit(benchmark::kMicrosecond);

void BM_RowTextUpdateWithReorder(benchmark::State& state)
{
    input::TForm2& m = world().monitor();
    const double plain = plainUpdateSeconds(m);
    m.CheckBox2->setChecked(true);
    // Idle and typing in turn: every change moves the row.
    const std::string texts[2] = {std::string(40, 'a'), std::string()};
    double total = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        m.Rows[4].text->setText(texts[i++ % 2]);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        total += s;
    }
    const double per = total / static_cast<double>(state.iterations());
    state.counters["us_per_change"] = per * 1e6;
    state.counters["vs_text_update"] = per / plain;
    m.CheckBox2->setChecked(false);
}
BENCHMARK(BM_RowTextUpdateWithReorder)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReorderMonitorRows(benchmark::State& state)
{
    input::TForm2& m = world().monitor();
    // The order off, so that setting a text moves nothing by itself.
    m.CheckBox2->setChecked(false);
    const double layout = secondsPer([&m](int) { m.LayoutMonitorRows(); });
    double total = 0;
    int i = 0;
    for (auto _ : state) {
        // Row 5 idle and typing in turn, so that the rows really move
        // (from the fifth place to the first and back).
        state.PauseTiming();
        m.Rows[4].text->setText(i++ % 2 ? kTexts[0] : std::string());
        state.ResumeTiming();
        const auto start = Clock::now();
        m.ReorderMonitorRows();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        total += s;
    }
    const double per = total / static_cast<double>(state.iterations());
    state.counters["us_per_reorder"] = per * 1e6;
    state.counters["vs_layout"] = per / layout;
    state.counters["us_per_layout"] = layout * 1e6;
    state.counters["vs_text_update"] = per / plainUpdateSeconds(m);
}
BENCHMARK(BM_ReorderMonitorRows)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
