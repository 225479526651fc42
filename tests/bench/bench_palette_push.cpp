// The check palette's two hot paths, on a settled input edition of the
// simulated LAN with two checked members and the comm cipher off:
//
// - a push: Enter in a full slot (254 bytes, two lines) puts the text
//   through the main window's commit (cleaned, shown on the own caption
//   screen, sent as a text line to both members), with the slots' updates
//   to the members' correction monitors before it. "vs_bare_commit" is that
//   time over SendInputLine of the same text in the same run.
// - a slot change: the update of one slot for the correction monitors,
//   built from that slot alone. "vs_bare_send" is that time over the same
//   two datagrams sent bare through the same socket.
#include "../input-edition/fixtures.h"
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

const char* const kMembers[] = {"192.168.1.21", "192.168.1.22"};

struct World {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    World()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& m = w();
        m.CheckBox19->setChecked(false);
        mirelo::testing::setMemberSlots(
            [&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
            {{kMembers[0], true}, {kMembers[1], true}});
        a.program->checkPaletteWindow().Show();
        settle();
    }
    input::Tvesk2e& w() { return a.w(); }
    input::TFkakunin& palette() { return a.program->checkPaletteWindow(); }
    void settle()
    {
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
};

World& world()
{
    static World* w = new World();
    return *w;
}

// 254 bytes in two lines of full-width characters.
std::string fullSlot()
{
    std::string first, second;
    while (first.size() + 2 <= 126)
        first += text::sj("あ");
    while (first.size() + 2 + second.size() + 2 <= 254)
        second += text::sj("い");
    return first + "\r\n" + second;
}

template <typename Once>
double meanSeconds(World& world, const Once& once)
{
    double total = 0;
    constexpr int kRuns = 1000;
    for (int i = 0; i < kRuns; ++i)
        total += once();
    world.settle();
    return total / kRuns;
}

void BM_PalettePush(benchmark::State& state)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.w();
    input::TFkakunin& pal = world_.palette();
    const std::string slot = fullSlot();
    if (slot.size() != 254)
        std::abort();
    const auto push = [&] {
        w.RichEdit2->clear();
        pal.slot(1).setText(slot);
        world_.settle();
        const auto start = Clock::now();
        mirelo::testing::keyClick(pal.slot(1).widget(), Qt::Key_Return);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto bare = [&] {
        w.RichEdit2->clear();
        world_.settle();
        const auto start = Clock::now();
        w.SendInputLine(slot);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    push();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double s = push();
        state.SetIterationTime(s);
        total += s;
        state.ResumeTiming();
    }
    world_.settle();
    const double perPush = total / static_cast<double>(state.iterations());
    state.counters["us_per_push"] = perPush * 1e6;
    state.counters["vs_bare_commit"] = perPush / meanSeconds(world_, bare);
}
BENCHMARK(BM_PalettePush)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SlotChangeToMonitors(benchmark::State& state)
{
    World& world_ = world();
    input::TFkakunin& pal = world_.palette();
    input::Tvesk2e& w = world_.w();
    for (int n = 1; n <= 6; ++n)
        pal.slot(n).setText(fullSlot());
    world_.settle();
    const std::string update = input::palette::monitorUpdate(3, fullSlot(), input::palette::kLetterAKey);
    const auto change = [&] {
        const auto start = Clock::now();
        pal.SlotChange(3);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        world_.settle();
        return s;
    };
    const auto bare = [&] {
        const auto start = Clock::now();
        w.LanStation.sendToMembers(lan::PortRole::PaletteMonitor, update);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        world_.settle();
        return s;
    };
    double total = 0;
    for (auto _ : state) {
        const double s = change();
        state.SetIterationTime(s);
        total += s;
    }
    const double perChange = total / static_cast<double>(state.iterations());
    state.counters["us_per_change"] = perChange * 1e6;
    state.counters["vs_bare_send"] = perChange / meanSeconds(world_, bare);
}
BENCHMARK(BM_SlotChangeToMonitors)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
