// The slide pre-roll sender's rolls: indexing a 50000-line ".sl1" as the
// window does it (a line a step, the message loop running before each
// line), reported as a ratio against splitting the same file into lines in
// the same run; and the send of page 2 of a 100-page and of a 5000-page
// roll, which must not grow with the roll (the page is read through its two
// index lines, never by searching the buffer).
#include "input_monitor_world.h"

#include "suite/slides/slide_file.h"
#include "platform/values/virtual_key_codes.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

// Pages of a page line and nine short records: 5000 of them (50000 lines)
// stay within what a roll holds.
std::vector<std::string> rollOf(int pages)
{
    std::vector<std::string> lines;
    for (int p = 1; p <= pages; ++p) {
        lines.push_back("-" + std::to_string(p) + ",,,,,,,,,0,0,0,0,,,,");
        for (int r = 0; r < 9; ++r)
            lines.push_back(text::sj("行") + std::to_string(r) + ",,20");
    }
    return lines;
}

mirelo::testing::InputMonitorWorld& world()
{
    static auto* w = new mirelo::testing::InputMonitorWorld();
    return *w;
}

input::TF_slide_mae& sender() { return world().w().program().slidePreRollSenderWindow(); }

void loadRoll(const std::vector<std::string>& lines, const std::string& name)
{
    mirelo::testing::InputMonitorWorld& w = world();
    w.a.writeFile(name, slides::slideFileText(lines));
    w.a.dialogs.fileAnswers = {w.a.folderPath() / name};
    sender().CheckBox2->setChecked(false);
    sender().Button3->Click();
    w.settle();
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SlideIndex50000Lines(benchmark::State& state)
{
    const std::vector<std::string> lines = rollOf(5000); // 50000 lines
    const std::string file = slides::slideFileText(lines);
    loadRoll(lines, "index.sl1");
    double indexSeconds = 0, splitSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        sender().BuildSlideIndexA();
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(slides::slideFileLines(file));
        const Clock::time_point t2 = Clock::now();
        indexSeconds += seconds(t1 - t0);
        splitSeconds += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    if (sender().RichEdit3->lineCount() != 5001)
        state.SkipWithError("the index does not hold the 5000 pages");
    state.counters["index_ms"] = 1000 * indexSeconds / static_cast<double>(state.iterations());
    state.counters["split_ms"] = 1000 * splitSeconds / static_cast<double>(state.iterations());
    state.counters["ratio_to_split"] = indexSeconds / splitSeconds;
}

void BM_SendPage2(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    loadRoll(rollOf(pages), "send" + std::to_string(pages) + ".sl1");
    mirelo::testing::InputMonitorWorld& w = world();
    for (auto _ : state) {
        sender().RichEdit3->selectLine(1);
        int key = ui::kVkF1;
        sender().RichEdit3KeyDown(key, {});
        state.PauseTiming();
        w.settle();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_SlideIndex50000Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SendPage2)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
