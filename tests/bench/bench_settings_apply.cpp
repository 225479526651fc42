// Applying a whole settings file (the start-up file, a loaded one, a
// partner's batch) against reading the same lines into keys and values in
// the same run: "vs_reading" is the time of the application divided by the
// time of the reading. The application sets every control, so it is many
// times the reading; what matters is that it stays a small fraction of a
// second, since the user waits for it.
#include "../display-edition/station.h"
#include "../input-edition/fixtures.h"
#include "suite/settings/settings_file.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

struct Display {
    mirelo::testing::Lan lan;
    mirelo::testing::Station station{lan, "A", {"192.168.1.10/24"}};
    std::vector<std::string> file;

    Display()
    {
        station.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        station.w().CheckBox23->setChecked(false);
        display::Tvesk2e& w = station.w();
        w.SettingsMemo->clear();
        w.SaveSettingsToMemo();
        AppendSavedFileLines(w, true);
        file = w.SettingsMemo->lines();
    }
};

Display& display()
{
    static Display* d = new Display();
    return *d;
}

double readingSeconds(const std::vector<std::string>& lines)
{
    const auto start = Clock::now();
    constexpr int kRounds = 50;
    for (int i = 0; i < kRounds; ++i)
        benchmark::DoNotOptimize(settings::readSettingsLines(lines));
    return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
}

void BM_ApplyWholeSettingsFile(benchmark::State& state)
{
    Display& d = display();
    display::Tvesk2e& w = d.station.w();
    const std::string text = settings::joinFileLines(d.file);
    double applying = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        w.SettingsMemo->setText(text);
        const auto start = Clock::now();
        w.ApplySettingsFromMemo();
        applying += std::chrono::duration<double>(Clock::now() - start).count();
        ++runs;
        d.lan.clock.runUntilIdle();
    }
    const double reading = readingSeconds(d.file);
    state.counters["lines"] = static_cast<double>(d.file.size());
    state.counters["ms_per_file"] = 1000 * applying / static_cast<double>(runs);
    state.counters["vs_reading"] = applying / static_cast<double>(runs) / reading;
}
BENCHMARK(BM_ApplyWholeSettingsFile)->Unit(benchmark::kMillisecond);

// The same for the input edition's whole file.
struct Input {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation station{lan, "B", {"192.168.1.11/24"}};
    std::vector<std::string> file;

    Input()
    {
        station.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& w = station.w();
        w.SettingsMemo->clear();
        w.SaveSettingsToMemo();
        file = w.SettingsMemo->lines();
        // The channel line would leave and search anew every time.
        file.push_back(text::sj("166:B:自分のパソコンのホスト名（最後に書く）"));
    }
};

Input& inputEdition()
{
    static Input* i = new Input();
    return *i;
}

void BM_ApplyWholeInputEditionFile(benchmark::State& state)
{
    Input& d = inputEdition();
    input::Tvesk2e& w = d.station.w();
    const std::string text = settings::joinFileLines(d.file);
    double applying = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        w.SettingsMemo->setText(text);
        const auto start = Clock::now();
        w.ApplySettingsFromMemo();
        applying += std::chrono::duration<double>(Clock::now() - start).count();
        ++runs;
        d.lan.clock.runUntilIdle();
    }
    const double reading = readingSeconds(d.file);
    state.counters["lines"] = static_cast<double>(d.file.size());
    state.counters["ms_per_file"] = 1000 * applying / static_cast<double>(runs);
    state.counters["vs_reading"] = applying / static_cast<double>(runs) / reading;
}
BENCHMARK(BM_ApplyWholeInputEditionFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
