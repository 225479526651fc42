// The ruby insertion over a display text of 200-byte rows with ten
// occurrences of the base on the screen's rows (six), against one copy of
// the same text in the same run ("vs_copy"). The search covers only the
// screen's rows: a buffer of 2000 rows costs what one of 20 rows costs
// beyond the copy, so "vs_copy" falls as the buffer grows.
#include "suite/caption/ruby_insert.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

std::string displayOf(int rows)
{
    const std::string base = text::sj("入力部");
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        // The last five rows hold two occurrences each.
        const int occurrences = r >= rows - 5 ? 2 : 0;
        for (int i = 0; i < occurrences; ++i)
            row += base;
        while (row.size() + 2 <= 200)
            row += text::sj("あ");
        text += row + "\r\n";
    }
    return text;
}

void BM_ApplyRuby(benchmark::State& state)
{
    const std::string shown = displayOf(static_cast<int>(state.range(0)));
    const std::string base = text::sj("入力部"), reading = text::sj("にゅうりょくぶ");
    double insertTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        caption::RubyInsertion r = caption::insertRuby(shown, 6, base, reading);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(r);
        if (r.marked != 10)
            state.SkipWithError("not ten occurrences marked");
        state.SetIterationTime(s);
        insertTotal += s;
    }
    double copyTotal = 0;
    constexpr int kCopies = 2000;
    for (int i = 0; i < kCopies; ++i) {
        const auto start = Clock::now();
        std::string copy = shown;
        benchmark::DoNotOptimize(copy);
        copyTotal += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double perInsert = insertTotal / static_cast<double>(state.iterations());
    state.counters["us_per_apply"] = perInsert * 1e6;
    state.counters["vs_copy"] = perInsert / (copyTotal / kCopies);
}
BENCHMARK(BM_ApplyRuby)->Arg(20)->Arg(2000)->ArgName("rows")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
