// A key let go in the slide pre-roll window's text box, as the user types
// a line: the edit line composed again, the page line applied, the line's
// earlier drawing wiped, the page drawn on a full-HD display with the
// thumbnail, and the picture preview shown. The page has 30 text lines
// with an edge. Timed against one plain fill and copy of a full-HD bitmap
// in the same run ("vs_fill_copy", see frame_timing.h); it must stay well
// below the interval between two keystrokes.
#include "slide_window_world.h"

#include "suite/slides/slide_file.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

// The world with a 30-line page shown on the editing tab, its line 15 the
// edit line, the display at full HD.
struct World : testing::SlideWindowWorld {
    World()
    {
        display::Tvesk2e& m = station.w();
        m.setBounds(0, 0, kHdWidth, kHdHeight);
        m.Image2->setBounds(0, 0, kHdWidth, kHdHeight);
        m.Image2->Picture().setSize(kHdWidth, kHdHeight);

        std::vector<std::string> lines = {text::sj("-ベンチ,clBlack,,,,,,,,,,,,,,,")};
        const std::string line = text::sj("スライドの一行がここに入ります。");
        lines.push_back(line + ",40,20,28,16777215,0,2,,,," + text::sj("ＭＳ Ｐゴシック"));
        for (int i = 1; i < 30; ++i)
            lines.push_back(line + std::to_string(i) + ",,r1,,,c,c,,,,");
        station.writeFile("bench.sl1", slides::slideFileText(lines));
        station.dialogs.fileAnswers = {testing::folderOf(station) / "bench.sl1"};
        f().Button3->Click();
        f().PageControl1->setActivePage(f().TabEdit);
        f().Edit1->setText("15");
    }
};

World& world()
{
    static World* w = new World();
    return *w;
}

void BM_SlideTextBoxKeyUp(benchmark::State& state)
{
    World& w = world();
    display::TForm3& s = w.f();
    // Once first: the fonts get ready.
    s.Edit5KeyUp('A');
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        s.Edit5->setText(s.Edit5->Text().size() > 80 ? std::string("a") : s.Edit5->Text() + "a");
        total += testing::timed([&] { s.Edit5KeyUp('A'); });
        ++frames;
    }
    if (s.RichEdit1->lineCount() != 30)
        state.SkipWithError("the page was not loaded");
    testing::reportRatios(state, total, frames, kHdWidth, kHdHeight);
}
BENCHMARK(BM_SlideTextBoxKeyUp)->Unit(benchmark::kMillisecond);

// The yardstick itself, timed as the key is: near 1.
void BM_HdFillAndCopy(benchmark::State& state) { testing::timeFillAndCopy(state, kHdWidth, kHdHeight); }
BENCHMARK(BM_HdFillAndCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
