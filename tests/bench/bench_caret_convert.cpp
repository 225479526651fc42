// The slide editor's caret pre-roll of 1 MB (about 3000 pages, ruby,
// symbols, comments and page times) as the user runs it, on Qt's own loop
// so that every pass between lines is a real processEvents:
// "（１）ｷｬﾚｯﾄ形式・読込" and "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存" through the window, and
// both conversion stages alone, each against the plainest reading of the
// same bytes measured in the same run (slideFileLines and a
// SplitPreRollLine of every line), ratios in CPU time. The whole save must
// stay within 25 times that and below 5 s ("save_vs_baseline",
// "slowest_s"); the two stages alone within 5 times ("convert_vs_baseline").
#include "slide-editor/caret/caret_pre_roll.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "caret_world.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using bench::CaretWorld;
using bench::world;

// The plainest reading of the bytes: lines and a split of each, in CPU
// seconds (the machine may be busy with other work).
double baselineSeconds(const std::string& bytes)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const testing::FrameTime t = testing::timed([&] {
            std::size_t fields = 0;
            for (const std::string& l : slides::slideFileLines(bytes))
                fields += slides::SplitPreRollLine(l).SplitFields[0].size();
            benchmark::DoNotOptimize(fields);
        });
        best = std::min(best, t.cpu);
    }
    return best;
}

void BM_CaretLoad(benchmark::State& state)
{
    CaretWorld& w = world();
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        const testing::FrameTime t = testing::timed([&] { w.load(); });
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    if (w.e().RichEdit7->lineCount() < 1000)
        state.SkipWithError("the caret pre-roll was not loaded");
    state.counters["slowest_s"] = slowest;
    state.counters["load_vs_baseline"] = slowestCpu / baselineSeconds(w.bytes);
    state.counters["caret_lines"] = w.e().RichEdit7->lineCount();
    state.counters["pages"] = static_cast<double>(slides::slideFileLines(w.e().RichEdit8->Text()).size() - 1);
}
BENCHMARK(BM_CaretLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CaretSlideSave(benchmark::State& state)
{
    CaretWorld& w = world();
    w.load();
    const std::filesystem::path target = w.folderPath() / "slides.sl1";
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        w.dialogs.saveAnswers = {target};
        const testing::FrameTime t = testing::timed([&] { w.e().Button86Click(); });
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    const slides::SlideFileRead saved = slides::readSlideFile(target);
    if (!saved.ok() || saved.lines.size() < 3000)
        state.SkipWithError("the slide pre-roll was not written");
    state.counters["slowest_s"] = slowest;
    state.counters["save_vs_baseline"] = slowestCpu / baselineSeconds(w.bytes);
    state.counters["slide_lines"] = static_cast<double>(saved.lines.size());
}
BENCHMARK(BM_CaretSlideSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CaretConvertAlone(benchmark::State& state)
{
    CaretWorld& w = world();
    const std::vector<std::string> lines = slides::slideFileLines(w.bytes);
    const slide_editor::caret::CaretConversionRules rules = w.e().caretConversionRules();
    double slowest = 0, slowestCpu = 0;
    std::size_t made = 0;
    for (auto _ : state) {
        const testing::FrameTime t = testing::timed([&] {
            const auto c = slide_editor::caret::convertCaretToSlide(lines, rules);
            made = c.lines ? c.lines->size() : 0;
        });
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    if (made < 3000)
        state.SkipWithError("the conversion made no slide pre-roll");
    state.counters["slowest_s"] = slowest;
    state.counters["convert_vs_baseline"] = slowestCpu / baselineSeconds(w.bytes);
}
BENCHMARK(BM_CaretConvertAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
