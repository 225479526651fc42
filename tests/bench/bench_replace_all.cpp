// The template pre-roll's "すべて置換" over a roll of 1 MB with 10000
// occurrences against one linear search of the same text for the same
// find text, in the same run.
#include "../input-edition/fixtures.h"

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

struct World {
    mirelo::testing::Lan lan;
    mirelo::testing::InputStation a{lan, "A", {"192.168.1.10/24"}};
    World()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.w().CheckBox19->setChecked(false); // no outcome box
        f().RichEdit1->setMaxLength(0);
    }
    input::TForm11& f() { return a.program->templatePreRollWindow(); }
};

World& world()
{
    static World* w = new World();
    return *w;
}

// About 1 MB: 10000 lines of about 100 bytes, each holding the find text
// once.
std::string roll()
{
    std::string out;
    const std::string filler = text::sj("前ロールの本文です。") + std::string(70, 'x');
    for (int i = 0; i < 10000; ++i)
        out += std::to_string(i) + " " + filler + text::sj("置換語") + "\r\n";
    return out;
}

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void BM_ReplaceAllOverOneMegabyte(benchmark::State& state)
{
    World& w = world();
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
        const double s = seconds(start);
        state.SetIterationTime(s);
        replacing += s;
        // The linear search: every occurrence found once, front to back.
        start = Clock::now();
        int found = 0;
        for (std::size_t at = text::findInRange(text, d.FindText, 0, text.size(), {true, false}); at != text::kNotFound;
             at = text::findInRange(text, d.FindText, at + 1, text.size(), {true, false}))
            ++found;
        searching += seconds(start);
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
