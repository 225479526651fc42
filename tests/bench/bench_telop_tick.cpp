// One telop tick on a strip 1940 pixels wide (a full-HD display and the
// surface's 20 more): the fill of the surface and the text drawn with
// colour and picture tags at 36 points, against one plain fill and copy of
// a bitmap of the same size measured in the same run ("vs_fill_copy", and
// "cpu_vs_fill_copy" in CPU time, see frame_timing.h). At the default
// interval of 50 ms a tick must cost a small part of it. The plain-text
// tick is the input edition's, whose telop draws no tags.
#include "suite/telop/telop.h"
#include "platform/text/cp932.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>

using namespace mirelo;

namespace {

constexpr int kStripWidth = 1940;
constexpr int kStripHeight = 54;

// Ticks of a run that repeats endlessly, each drawn by draw at its x.
template <class Draw>
void runTicks(benchmark::State& state, Draw&& draw)
{
    ui::Bitmap surface(kStripWidth, kStripHeight);
    ui::FontSpec font = telop::TelopValues::defaultFont();
    font.Color = 0;
    telop::TelopRun run;
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] {
            ui::Canvas& c = surface.Canvas();
            const telop::TelopTick t = run.tick(kStripWidth, telop::TelopRun::limit(false, 1500), 3, true, 0);
            c.Brush.Style = ui::BrushStyle::Solid;
            c.Brush.Color = 0xFFFFFF;
            c.FillRect({0, 0, kStripWidth, kStripHeight});
            c.Font = font;
            draw(c, t.x, font.Color);
        });
        ++frames;
    }
    testing::reportRatios(state, total, frames, kStripWidth, kStripHeight);
}

void BM_TelopTick(benchmark::State& state)
{
    ui::Bitmap picture(64, 64);
    picture.Canvas().Brush.Color = 0x00FF00;
    picture.Canvas().FillRect({0, 0, 64, 64});
    telop::TelopTags tags;
    tags.colours = {0x0000FF, 0xFF0000, 0x00FFFF, 0xFFFFFF, 0x008000, 0x4080FF, 0xFFFF00, 0xFF00FF};
    tags.pictures[0] = &picture;
    const std::string text =
        text::sj("`1本日の`a講演は`2午後二時`0から第三会議室で行います。`3ご注意ください`0。お知らせは以上です。");
    runTicks(state, [&](ui::Canvas& c, int x, ui::Color colour) { telop::drawTelopMarkup(c, text, x, colour, tags); });
}
BENCHMARK(BM_TelopTick)->Unit(benchmark::kMicrosecond);

// The same tick as the input edition draws it: the plain text, no tags.
void BM_TelopTickPlainText(benchmark::State& state)
{
    const std::string text = text::sj("本日の講演は午後二時から第三会議室で行います。ご注意ください。お知らせは以上です。");
    runTicks(state, [&](ui::Canvas& c, int x, ui::Color) { c.TextOut(x, 5, text); });
}
BENCHMARK(BM_TelopTickPlainText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QGuiApplication>(argc, argv); }
