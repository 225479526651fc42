// The slide pre-roll window's conversions as the user runs them: "変換読込"
// of a text-format pre-roll of 20,000 lines, the import of 20,000 input
// records, and "変換保存" of the result, each with its message-loop pass
// before every line, then the first page shown and the index built. The
// program runs on Qt's own loop, so each pass is a real processEvents.
// Each must stay within a few seconds.
#include "slide_window_world.h"

#include "suite/slides/slide_file.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kLines = 20000;

// Pages of a break line with its time and four text lines, one of them a
// ruby line.
std::string textFormatOf(int lines)
{
    std::vector<std::string> out;
    for (int i = 0; static_cast<int>(out.size()) < lines; ++i) {
        if (i % 5 == 0) {
            const int s = i / 5;
            out.push_back("," + std::to_string(10 + s / 3600 % 10) + ":" + std::to_string(s / 60 % 60) + ":" +
                          std::to_string(s % 60) + ":0");
        } else if (i % 5 == 2) {
            out.push_back(text::sj("ほんじつは,ルビ"));
        } else {
            out.push_back(text::sj("本日は前ロールの変換テストです。行") + std::to_string(i) + ",,255");
        }
    }
    return slides::slideFileText(out);
}

std::string recordsOf(int lines)
{
    std::vector<std::string> out;
    for (int i = 0; i < lines; ++i)
        out.push_back(std::to_string(10 + i / 3600 % 10) + ":" + std::to_string(i / 60 % 60) + ":" +
                      std::to_string(i % 60) + ":" + std::to_string(i % 1000) + text::sj(",[自分],記録の行") +
                      std::to_string(i));
    return slides::slideFileText(out);
}

using World = testing::SlideWindowWorld;

World& world()
{
    static World* w = new World();
    return *w;
}

void checkLoaded(benchmark::State& state, World& w)
{
    if (w.f().Label2->Caption() != "1" || w.f().RichEdit3->lineCount() < 2)
        state.SkipWithError("the converted pre-roll was not shown and indexed");
    state.counters["buffer_lines"] = w.f().RichEdit2->lineCount();
}

void BM_TextFormatLoad(benchmark::State& state)
{
    World& w = world();
    w.station.writeFile("text.txt", textFormatOf(kLines));
    const std::filesystem::path file = testing::folderOf(w.station) / "text.txt";
    for (auto _ : state) {
        w.station.dialogs.fileAnswers = {file};
        w.f().Button34->Click();
    }
    checkLoaded(state, w);
}

void BM_RecordImport(benchmark::State& state)
{
    World& w = world();
    w.station.writeFile("records.txt", recordsOf(kLines));
    const std::filesystem::path file = testing::folderOf(w.station) / "records.txt";
    for (auto _ : state) {
        w.station.dialogs.fileAnswers = {file};
        w.f().Button36->Click();
    }
    checkLoaded(state, w);
}

void BM_TextFormatSave(benchmark::State& state)
{
    World& w = world();
    w.station.writeFile("records.txt", recordsOf(kLines));
    w.station.dialogs.fileAnswers = {testing::folderOf(w.station) / "records.txt"};
    w.f().Button36->Click();
    const std::filesystem::path file = testing::folderOf(w.station) / "saved.txt";
    for (auto _ : state) {
        w.station.dialogs.saveAnswers = {file};
        w.f().Button35->Click();
    }
    if (!std::filesystem::exists(file))
        state.SkipWithError("nothing was saved");
    state.counters["buffer_lines"] = w.f().RichEdit2->lineCount();
}

} // namespace

BENCHMARK(BM_TextFormatLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecordImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextFormatSave)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
