// A correction of every occurrence ("全部") over a ten-minute display
// buffer (1,200 lines) with 20 display rows, against one copy of the last
// 20 lines measured in the same run ("vs_copy_last_rows"). The scan stays
// within the last rows, so the cost follows the rows, not the buffer; the
// whole text is copied once for the result, which the ratio shows.
#include "suite/correction/correction.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace mirelo;

namespace {

constexpr int kLines = 1200;
constexpr int kRows = 20;

std::string displayText(int lines)
{
    std::string t;
    for (int i = 0; i < lines; ++i)
        t += text::sj("今日の会議は入力部の担当者が説明します。") + std::to_string(i) + "\r\n";
    return t;
}

template <class F>
double secondsOf(F&& f, int times)
{
    const auto from = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() / times;
}

void BM_ApplyCorrectionEveryOccurrence(benchmark::State& state)
{
    const std::string shown = displayText(static_cast<int>(state.range(0)));
    const std::string oldText = text::sj("入力部"), newText = text::sj("にゅうりょくぶ");
    // The last rows' bytes copied: the region the scan covers.
    std::size_t lastRows = shown.size();
    for (int n = 0; n <= kRows && lastRows > 0; ++n)
        lastRows = shown.rfind("\r\n", lastRows - 1);
    const std::string_view region = std::string_view(shown).substr(lastRows);
    const double copy = secondsOf([&] { benchmark::DoNotOptimize(std::string(region)); }, 20000);
    double total = 0;
    long runs = 0;
    for (auto _ : state) {
        const auto from = std::chrono::steady_clock::now();
        correction::AppliedCorrection a = correction::applyCorrection(shown, kRows, oldText, newText, 0, 1);
        benchmark::DoNotOptimize(a);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        ++runs;
    }
    state.counters["vs_copy_last_rows"] = total / static_cast<double>(runs) / copy;
}
BENCHMARK(BM_ApplyCorrectionEveryOccurrence)->Arg(kLines)->Arg(kLines * 4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
