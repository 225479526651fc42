// The template pre-roll's "すべて置換" over a roll of 1 MB with 10000
// occurrences against one linear search of the same text for the same
// find text, in the same run.
#include "pre_roll_world.h"

#include "qt_benchmark_main.h"
#include "platform/text/text_search.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;
using mirelo::testing::preRollWorld;
using mirelo::testing::secondsSince;

// Makes a numbered text with the find word once per line and loads it afresh into the shared
// window's edit control before each iteration, as the previous pass has replaced every occurrence.
// Only the press of replace-all counts as iteration time. The linear search then runs over the
// untouched string, so both totals cover the same bytes.
std::string roll()
{
    std::string out;
    const std::string filler = text::sj("前ロールの本文です。") + std::string(70, 'x');
    for (int i = 0; i < 10000; ++i)
        out += std::to_string(i) + " " + filler + text::sj("置換語") + "\r\n";
    return out;
}

void BM_ReplaceAllOverOneMegabyte(benchmark::State& state)
{
    mirelo::testing::PreRollWorld& w = preRollWorld();
    ui::RichEdit& r = *w.f().RichEdit1;
    ui::ReplaceDialog& d = w.f().ReplaceDialog1;
    const std::string text = roll();
    d.FindText = text::sj("置換語");
    d.ReplaceText = text::sj("新しい語");
    double replacing = 0, searching = 0;
    for (auto _ : state) {
        r.setText(text);
        auto start = Clock::now();
        d.pressReplaceAll();
        const double s = secondsSince(start);
        state.SetIterationTime(s);
        replacing += s;
        // The linear search: every occurrence found once, front to back.
        start = Clock::now();
        int found = 0;
        // The next search starts one byte past the last hit, so the loop moves on and ends at
        // kNotFound.
        for (std::size_t at = text::findInRange(text, d.FindText, 0, text.size(), {true, false}); at != text::kNotFound;
             at = text::findInRange(text, d.FindText, at + 1, text.size(), {true, false}))
            ++found;
        searching += secondsSince(start);
        // The find word is 3 double-byte characters (6 bytes) and the replacement 4 (8 bytes), so
        // 10000 replacements must add exactly 20000 bytes. A pass that skipped or doubled one
        // stops the run instead of giving a false time.
        if (found != 10000 || r.Text().size() != text.size() + 10000 * 2)
            std::abort();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["ms_replace_all"] = replacing / n * 1e3;
    state.counters["ms_linear_search"] = searching / n * 1e3;
    state.counters["replace_vs_search"] = replacing / searching;
}
BENCHMARK(BM_ReplaceAllOverOneMegabyte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
