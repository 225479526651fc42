// A received caption line of 200 bytes shown with folding on at 20
// columns: in the later build through the input edition's fold
// (AppendTextToDisplay), and in the result sheet's build through its own
// fold of the caption screen, in the same run.
//
//   BM_LaterAppend   arg "later": 0 the result sheet's fold, 1 the input
//                    edition's; time per shown line.
//
// The ratio of the two is the figure to watch.
#include "../display-edition/later-build/later_station.h"
#include "../display-edition/station.h"

#include "platform/text/cp932.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

using namespace mirelo;

namespace {

std::string line200()
{
    std::string l;
    while (l.size() < 190)
        l += text::sj("話者の発言を要約して、");
    l.resize(190);
    while (l.size() < 200)
        l += 'a';
    return l;
}

template <class Station>
struct FoldWorld {
    testing::Lan lan;
    Station station{lan, "A", {"192.168.1.10/24"}};
    FoldWorld()
    {
        station.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        display::Tvesk2e& w = station.w();
        w.CheckBox23->setChecked(false);
        w.Startup.whileUnsettled([&w] { w.CheckBox45->setChecked(true); });
        w.Edit20->setText("20");
        w.Screen.holdScroll();
    }
};

template <class Station>
display::Tvesk2e& windowOf()
{
    static FoldWorld<Station>* w = new FoldWorld<Station>();
    return w->station.w();
}

void BM_LaterAppend(benchmark::State& state)
{
    display::Tvesk2e& w = state.range(0) != 0 ? windowOf<testing::LaterStation>() : windowOf<testing::Station>();
    const std::string line = line200();
    w.RichEdit2->clear();
    long shown = 0;
    for (auto _ : state) {
        w.Screen.showReceivedText(line);
        if (++shown % 200 == 0) {
            state.PauseTiming();
            w.RichEdit2->clear();
            state.ResumeTiming();
        }
    }
    state.counters["lines"] = static_cast<double>(w.RichEdit2->lineCount());
}
BENCHMARK(BM_LaterAppend)->Arg(0)->Arg(1)->ArgName("later")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
