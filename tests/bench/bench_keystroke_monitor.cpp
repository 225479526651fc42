// How long one key release in the input edition's input part takes until
// its monitor texts are handed to the network: the partner's monitor text
// and the member-monitor text to each of three checked members, built from
// an input of 10 or 250 bytes, with the comm cipher off. A settled input
// edition on the simulated LAN, its partner and member monitoring on; the
// release goes to the input part's widget as the keyboard gives it.
//
// Reports microseconds per key release and "vs_bare_send": that time over
// a bare send of the same four datagrams through the same sockets in the
// same run. It must stay well under a millisecond.
//
// Beside it, one commit of such an input (Enter's own work once the text is
// taken): the line cleaned and shown on the own caption screen, the blank
// to the partner's monitor and the text line to each of the three members,
// with "vs_bare_send" over the same four datagrams sent bare.
#include "input_monitor_world.h"
#include "../platform/ui/key_events.h"

#include "suite/lan/monitor_texts.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

const auto& kMembers = mirelo::testing::kMonitorMembers;
using World = mirelo::testing::InputMonitorWorld;

World& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static World* w = new World();
    return *w;
}

std::string inputOf(int bytes) { return mirelo::testing::monitorInputOf(bytes); }

// The mean time of one call of `once`, the network settled between calls.
template <typename Once>
double secondsPerSend(World& world, const Once& once)
{
    double total = 0;
    constexpr int kRuns = 2000;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        once();
        total += std::chrono::duration<double>(Clock::now() - start).count();
        world.settle();
    }
    return total / kRuns;
}

// The same four datagrams through the same sockets, nothing else.
double bareSendSeconds(World& world, const std::string& input)
{
    input::Tvesk2e& w = world.w();
    const std::string monitor = lan::buildMonitorText(input, 'A');
    const std::string row = "192.168.1.10," + input;
    const auto once = [&] {
        w.NMUDP2->SendBuffer(monitor);
        for (const char* to : kMembers) {
            w.NMUDP7->setRemoteHost(to);
            w.NMUDP7->SendBuffer(row);
        }
    };
    return secondsPerSend(world, once);
}

void BM_KeystrokeToMonitorDatagram(benchmark::State& state)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.w();
    const std::string input = inputOf(static_cast<int>(state.range(0)));
    w.RichEdit1->setText(input);
    w.RichEdit1->setSelStart(static_cast<int>(input.size()));
    QWidget* box = w.RichEdit1->widget();
    world_.settle();
    mirelo::testing::keyRelease(box, Qt::Key_A); // the first one untimed
    if (world_.handed() != 4)
        std::abort();
    world_.settle();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        mirelo::testing::keyRelease(box, Qt::Key_A);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        total += s;
        state.PauseTiming();
        if (world_.handed() != 4)
            std::abort();
        world_.settle();
        state.ResumeTiming();
    }
    const double perKey = total / static_cast<double>(state.iterations());
    state.counters["us_per_key"] = perKey * 1e6;
    state.counters["vs_bare_send"] = perKey / bareSendSeconds(world_, input);
}
BENCHMARK(BM_KeystrokeToMonitorDatagram)
    ->Arg(10)
    ->Arg(250)
    ->ArgName("input_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The blank and the three text lines through the same sockets, nothing
// else.
double bareCommitSendSeconds(World& world, const std::string& line)
{
    input::Tvesk2e& w = world.w();
    const auto once = [&] {
        w.NMUDP2->SendBuffer(" ");
        for (const char* to : kMembers) {
            w.NMUDP1->setRemoteHost(to);
            w.NMUDP1->SendBuffer(line);
        }
    };
    return secondsPerSend(world, once);
}

void BM_CommitThroughTheRoad(benchmark::State& state)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.w();
    const std::string input = inputOf(static_cast<int>(state.range(0)));
    // The display starts empty for every run; its periodic trim would
    // otherwise come into the later runs.
    w.RichEdit2->clear();
    world_.settle();
    const auto commit = [&] {
        w.RichEdit1->setText(input);
        world_.settle();
        const auto start = Clock::now();
        w.SendInputLine(input);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    commit(); // the first one untimed
    if (world_.handed() != 4)
        std::abort();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double s = commit();
        state.SetIterationTime(s);
        total += s;
        if (world_.handed() != 4 || !w.RichEdit1->Text().empty())
            std::abort();
        state.ResumeTiming();
    }
    world_.settle();
    const double perCommit = total / static_cast<double>(state.iterations());
    state.counters["us_per_commit"] = perCommit * 1e6;
    state.counters["vs_bare_send"] = perCommit / bareCommitSendSeconds(world_, input);
}
BENCHMARK(BM_CommitThroughTheRoad)
    ->Arg(10)
    ->Arg(250)
    ->ArgName("input_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
