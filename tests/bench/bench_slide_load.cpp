// A slide pre-roll loaded through "読込" as the user loads it: the file read,
// the buffer filled, the first page shown and the index built with its
// message-loop pass before every buffer line. The program runs on Qt's own
// loop here (not the tests' virtual clock), so each pass is a real
// processEvents. A 20,000-byte pre-roll must take well below a second; a
// 1000 KB one a few seconds at most.
#include "slide_window_world.h"

#include "qt_benchmark_main.h"
#include "slide_pre_roll_text.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

using namespace mirelo;

namespace {

using World = testing::SlideWindowWorld;

World& world()
{
    static World* w = new World();
    return *w;
}

void BM_SlidePreRollLoad(benchmark::State& state)
{
    World& w = world();
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    const std::string name = "pre" + std::to_string(bytes) + ".sl1";
    w.station.writeFile(name, testing::preRollOf(bytes));
    const std::filesystem::path file = testing::folderOf(w.station) / name;
    for (auto _ : state) {
        w.station.dialogs.fileAnswers = {file};
        w.f().Button3->Click();
    }
    if (w.f().Label2->Caption() != "1" || w.f().RichEdit3->lineCount() < 2)
        state.SkipWithError("the pre-roll was not shown and indexed");
    state.counters["buffer_lines"] = w.f().RichEdit2->lineCount();
    state.counters["index_lines"] = w.f().RichEdit3->lineCount();
}

} // namespace

BENCHMARK(BM_SlidePreRollLoad)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SlidePreRollLoad)->Arg(1000 * 1024)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
