// The caret index of a 1 MB caret pre-roll (about 3000 pages) built as the
// editor builds it, on Qt's own loop: a line a step with the message loop
// running and the window repainted at most every 40 ms, the title of each
// page read from the box. Against the pure rule over the same lines in the
// same run (which lines open a page, their titles, the index lines), in CPU
// time; within 10 times that ("index_vs_rule").
#include "slide-editor/caret/caret_pre_roll.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_index.h"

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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using bench::CaretWorld;
using bench::world;

// The pure rule over the lines, in CPU seconds.
double ruleSeconds(const std::vector<std::string>& lines)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const testing::FrameTime t = testing::timed([&] {
            std::vector<std::string> index;
            int page = 0;
            for (std::size_t n = 0; n < lines.size(); ++n)
                if (slide_editor::caret::opensIndexPage(lines[n]))
                    index.push_back(slides::slideIndexLine(static_cast<int>(n), ++page,
                                                           slide_editor::caret::caretPageTitle(lines, n), true));
            index.push_back(slides::slideIndexClosingLine(static_cast<int>(lines.size())));
            benchmark::DoNotOptimize(index);
        });
        best = std::min(best, t.cpu);
    }
    return best;
}

void BM_CaretIndex(benchmark::State& state)
{
    CaretWorld& w = world();
    if (w.e().RichEdit7->lineCount() < 1000)
        w.load();
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        const testing::FrameTime t = testing::timed([&] { w.e().BuildCaretIndex(); });
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    const std::vector<std::string> lines = w.e().RichEdit7->lines();
    if (lines.size() < 1000)
        state.SkipWithError("the caret pre-roll was not loaded");
    state.counters["slowest_s"] = slowest;
    state.counters["index_vs_rule"] = slowestCpu / ruleSeconds(lines);
    state.counters["pages"] = static_cast<double>(w.e().RichEdit8->lineCount() - 1);
}
BENCHMARK(BM_CaretIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
