// One frame of the caption screen's scroll (fill and the rows at their
// offsets, in the designed 36-point display font), against one plain fill
// and copy of the same bitmap measured in the same run. Every benchmark
// reports "vs_fill_copy": its time per frame divided by that baseline's.
#include "suite/caption/scroll_frame.h"

#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kWidth = 1044; // a 1024 x 768 screen plus 20 each way
constexpr int kHeight = 788;

ui::FontSpec displayFont()
{
    ui::FontSpec f;
    f.Name = text::sj("ＭＳ Ｐゴシック");
    f.Size = 36;
    return f;
}

std::vector<std::string> sampleRows(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(text::sj("字幕の一行がここに入ります。") + std::to_string(i));
    return rows;
}

template <typename F>
double secondsPerCall(F f)
{
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void fillAndCopy(ui::Bitmap& frame, ui::Bitmap& shown)
{
    caption::fillFrame(frame, ui::clWhite);
    const ui::Rect r{0, 0, frame.Width(), frame.Height()};
    shown.Canvas().CopyRect(r, frame.Canvas(), r);
}

double baselineSeconds()
{
    static const double s = [] {
        ui::Bitmap frame(kWidth, kHeight), shown(kWidth, kHeight);
        return secondsPerCall([&] { fillAndCopy(frame, shown); });
    }();
    return s;
}

void BM_ScrollFrame(benchmark::State& state)
{
    const bool vertical = state.range(0) != 0;
    const int rowCount = 12;
    const std::vector<std::string> rows = sampleRows(rowCount + 1);
    ui::Bitmap frame(kWidth, kHeight);
    frame.Canvas().Font = displayFont();
    int subStep = 0;
    for (auto _ : state) {
        caption::fillFrame(frame, ui::clWhite);
        caption::drawPlainRows(frame, caption::RowGeometry{rowCount, 60, 2, subStep, vertical}, rows,
                               displayFont());
        subStep = (subStep + 1) % 31;
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    const double perFrame = secondsPerCall([&] {
        caption::fillFrame(frame, ui::clWhite);
        caption::drawPlainRows(frame, caption::RowGeometry{rowCount, 60, 2, 15, vertical}, rows, displayFont());
    });
    state.counters["vs_fill_copy"] = perFrame / baselineSeconds();
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

void BM_FillAndCopy(benchmark::State& state)
{
    ui::Bitmap frame(kWidth, kHeight), shown(kWidth, kHeight);
    for (auto _ : state) {
        fillAndCopy(frame, shown);
        benchmark::DoNotOptimize(shown.image().constBits());
    }
    state.counters["vs_fill_copy"] = 1.0;
}
BENCHMARK(BM_FillAndCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Text needs a GUI application; no window is ever shown.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
