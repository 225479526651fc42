// The template pre-roll's monitor feed for one key release on a roll of
// 1 MB, sending to a member and showing in the own monitor, against copying
// the seven lines it sends, in the same run; with the caret near the top
// and near the end of the roll. The feed must not walk the roll: the two
// ratios stay alike.
#include "../input-edition/fixtures.h"

#include "qt_benchmark_main.h"
#include "platform/values/virtual_key_codes.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 20000; // of 50 bytes: about 1 MB

struct World {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    mirelo::testing::RawHost member{lan, "192.168.1.30"};
    World()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& w = a.w();
        w.CheckBox19->setChecked(false);
        mirelo::testing::setMemberSlots(
            [&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
            {{"192.168.1.30", true}});
        std::string roll;
        roll.reserve(static_cast<std::size_t>(kLines) * 52);
        for (int i = 0; i < kLines; ++i) {
            std::string line = "line " + std::to_string(i) + " ";
            line.resize(48, 'x');
            roll += line + "\r\n";
        }
        input::TForm11& f = a.program->templatePreRollWindow();
        f.RichEdit1->setText(roll);
        f.CheckBox9->setChecked(true);
        f.CheckBox10->setChecked(true);
    }
    input::TForm11& f() { return a.program->templatePreRollWindow(); }
};

World& world()
{
    static World* w = new World();
    return *w;
}

// The mean time of a key release with the caret on line k, and of copying
// the seven lines the feed reads there.
struct Timing {
    double feed = 0, copy = 0;
};

Timing timeAt(World& w, int k, int runs)
{
    ui::RichEdit& roll = *w.f().RichEdit1;
    roll.selectLine(k);
    roll.setSelLength(0);
    Timing t;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        roll.OnKeyUp(ui::kVkDown);
        t.feed += std::chrono::duration<double>(Clock::now() - start).count();
        w.lan.clock.runUntilIdle();
        w.lan.lan.clearSent();
        start = Clock::now();
        std::vector<std::string> copied;
        for (int j = k - 2; j < k + 5; ++j)
            copied.push_back(roll.line(j));
        benchmark::DoNotOptimize(copied);
        t.copy += std::chrono::duration<double>(Clock::now() - start).count();
    }
    t.feed /= runs;
    t.copy /= runs;
    return t;
}

void BM_PreRollFeedOnALargeRoll(benchmark::State& state)
{
    World& w = world();
    timeAt(w, 10, 20); // warm
    Timing late;
    for (auto _ : state) {
        const Timing t = timeAt(w, kLines - 10, 1);
        state.SetIterationTime(t.feed);
        late.feed += t.feed;
        late.copy += t.copy;
    }
    const double n = static_cast<double>(state.iterations());
    late.feed /= n;
    late.copy /= n;
    const Timing early = timeAt(w, 10, static_cast<int>(n));
    state.counters["us_feed_near_end"] = late.feed * 1e6;
    state.counters["us_feed_near_top"] = early.feed * 1e6;
    state.counters["feed_vs_copy_near_end"] = late.feed / late.copy;
    state.counters["feed_vs_copy_near_top"] = early.feed / early.copy;
    state.counters["end_vs_top"] = late.feed / early.feed;
}
BENCHMARK(BM_PreRollFeedOnALargeRoll)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
