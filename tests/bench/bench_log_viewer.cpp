// The log viewer over a 2 MB log of 40,000 lines: a whole read and a whole
// encryption as the window runs them (a line a turn of the loop, the
// progress labels, the decrypted rows broken at the display's width),
// against a plain copy of the same bytes; and the display's paint at line
// 100 and at line 39,900, against one plain fill of its image. The two
// paints must cost alike: a row is reached by its number, never by a walk
// from the text's start.
#include "platform/text/cp932.h"
#include "suite/logs/log_cipher.h"

#include "../fixtures/log_viewer_world.h"
#include "qt_benchmark_main.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace mirelo;
using Bytes = std::string;

constexpr int kLines = 40000;

std::vector<Bytes> plainLog()
{
    std::vector<Bytes> lines;
    lines.reserve(kLines);
    const Bytes body = text::sj("会議の記録を取っている行ですABC");
    for (int i = 0; i < kLines; ++i) {
        Bytes l = body + std::to_string(i);
        while (l.size() < 50)
            l += 'x';
        lines.push_back(l);
    }
    return lines;
}

struct World : testing::LogViewerWorld {
    World()
    {
        std::ofstream(path("plain.txt"), std::ios::binary) << logs::JoinFileLines(plainLog());
        std::ofstream(path("enc.txt"), std::ios::binary)
            << logs::JoinFileLines(logs::EncipherLog(plainLog(), text::sj("内輪だけの合図語")));
    }
    void read()
    {
        dialogs.fileAnswers.push_back(path("enc.txt"));
        w().Button8->Click();
        lan.clock.runUntilIdle();
    }
};

World& world()
{
    static World* w = new World();
    return *w;
}

void BM_PlainCopy(benchmark::State& state)
{
    const Bytes text = logs::JoinFileLines(plainLog());
    for (auto _ : state) {
        Bytes copy(text);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_ReadA2MbLog(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        w.read();
        if (w.w().LineTotal < kLines)
            state.SkipWithError("the read did not show the log");
    }
}
BENCHMARK(BM_ReadA2MbLog)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EncryptA2MbLog(benchmark::State& state)
{
    World& w = world();
    w.dialogs.fileAnswers.push_back(w.path("plain.txt"));
    w.w().Button1->Click();
    w.lan.clock.runUntilIdle();
    for (auto _ : state) {
        w.dialogs.saveAnswers.push_back(w.path("out.txt"));
        w.w().Button7->Click();
        w.lan.clock.runUntilIdle();
    }
}
BENCHMARK(BM_EncryptA2MbLog)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlainFillOfTheImage(benchmark::State& state)
{
    World& w = world();
    ui::Canvas& c = w.w().Image1->Canvas();
    const int width = w.w().Image1->Picture().Width(), height = w.w().Image1->Picture().Height();
    for (auto _ : state)
        c.FillRect({0, 0, width, height});
}
BENCHMARK(BM_PlainFillOfTheImage)->Unit(benchmark::kMicrosecond);

void paintAt(benchmark::State& state, int line)
{
    World& w = world();
    if (w.w().LineTotal < kLines)
        w.read();
    w.w().Edit3->setText(std::to_string(line));
    for (auto _ : state)
        w.w().DrawVisibleLines();
}
void BM_PaintAtLine100(benchmark::State& state) { paintAt(state, 100); }
void BM_PaintAtLine39900(benchmark::State& state) { paintAt(state, 39900); }
BENCHMARK(BM_PaintAtLine100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintAtLine39900)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
