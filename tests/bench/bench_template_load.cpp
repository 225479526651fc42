// The template pre-roll with a roll of 1 MB: a 20000-line file appended a
// line at a time ("追加", pending events run before each line) against the
// same file set at once, in the same run, with the half file beside it to
// show the append stays linear; and F1 on line 19000 against F1 on line 10
// of that roll, which must not walk the roll from its top.
#include "../input-edition/fixtures.h"

#include "qt_benchmark_main.h"
#include "platform/values/virtual_key_codes.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

struct World {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    World()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.w().CheckBox19->setChecked(false); // no size notice in the way
    }
    input::TForm11& f() { return a.program->templatePreRollWindow(); }
};

World& world()
{
    static World* w = new World();
    return *w;
}

// lines lines of 50 bytes and their line breaks.
std::string rollFile(int lines)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(lines) * 52);
    for (int i = 0; i < lines; ++i) {
        std::string line = "line " + std::to_string(i) + " ";
        while (line.size() + 2 <= 50)
            line += text::sj("あ");
        if (line.size() < 50)
            line += 'a';
        out += line + "\r\n";
    }
    return out;
}

double secondsToLoad(World& w, const std::filesystem::path& file, bool append)
{
    input::TForm11& f = w.f();
    f.Button6Click();
    f.CheckBox1->setChecked(append);
    const auto start = Clock::now();
    if (!f.LoadRollFile(0, file))
        std::abort();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_TemplateAppendLineByLine(benchmark::State& state)
{
    World& w = world();
    const std::filesystem::path full = w.a.folderPath() / "full.txt";
    const std::filesystem::path half = w.a.folderPath() / "half.txt";
    w.a.writeFile("full.txt", rollFile(20000));
    w.a.writeFile("half.txt", rollFile(10000));
    double total = 0, halves = 0, atOnce = 0;
    for (auto _ : state) {
        const double s = secondsToLoad(w, full, true);
        state.SetIterationTime(s);
        total += s;
        halves += secondsToLoad(w, half, true);
        atOnce += secondsToLoad(w, full, false);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_append_20000"] = total / n * 1e3;
    state.counters["ms_append_10000"] = halves / n * 1e3;
    state.counters["ms_set_at_once"] = atOnce / n * 1e3;
    state.counters["vs_set_at_once"] = total / atOnce;
    // 2 for a linear append.
    state.counters["full_vs_half"] = total / halves;
}
BENCHMARK(BM_TemplateAppendLineByLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The mean time of F1 with the caret on line k (no deletion: the roll
// stays as it is, the caret is put back each time).
double secondsPerF1(World& w, int k, int runs)
{
    ui::RichEdit& roll = *w.f().RichEdit1;
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        roll.selectLine(k);
        roll.setSelLength(0);
        w.a.w().RichEdit2->clear();
        const auto start = Clock::now();
        int key = ui::kVkF1;
        roll.OnKeyDown(key, {});
        total += std::chrono::duration<double>(Clock::now() - start).count();
        if (roll.lineAt(roll.SelStart()) != k + 1)
            std::abort();
        w.lan.clock.runUntilIdle();
        w.lan.lan.clearSent();
    }
    return total / runs;
}

void BM_TemplateF1OnALargeRoll(benchmark::State& state)
{
    World& w = world();
    w.a.writeFile("full.txt", rollFile(20000));
    secondsToLoad(w, w.a.folderPath() / "full.txt", false);
    secondsPerF1(w, 10, 20); // warm
    double total = 0;
    for (auto _ : state) {
        const double s = secondsPerF1(w, 19000, 1);
        state.SetIterationTime(s);
        total += s;
    }
    const double late = total / static_cast<double>(state.iterations());
    const double early = secondsPerF1(w, 10, 200);
    state.counters["us_f1_line_19000"] = late * 1e6;
    state.counters["us_f1_line_10"] = early * 1e6;
    state.counters["line19000_vs_line10"] = late / early;
}
BENCHMARK(BM_TemplateF1OnALargeRoll)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
