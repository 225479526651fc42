// One slide page drawn by the page drawing engine on a full-HD display:
// a JPEG background stretched over the display, 28 text lines with an edge
// of 2, one line turned by 45 degrees, one in vertical writing and one
// picture line (a 640 x 480 JPEG), against one plain fill and copy of a
// bitmap of the same size measured in the same run ("vs_fill_copy", and
// "cpu_vs_fill_copy" in CPU time, see frame_timing.h). The pictures are
// read from their files on every page, as the engine does.
#include "suite/slides/slide_engine.h"

#include "../fixtures/fake_slide_target.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"
#include "slide_page_sample.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace mirelo;

namespace {

using testing::kHdHeight;
using testing::kHdWidth;

testing::SamplePage samplePage()
{
    testing::SamplePage page = testing::hdSamplePage();
    page.records.push_back("photo.jpg,1200,500,,,,,,640,480,");
    return page;
}

void BM_SlidePage(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    testing::writeJpeg(sys::programFile(dir, text::sj("背景.jpg")).string(), 1280, 720);
    testing::writeJpeg((dir / "photo.jpg").string(), 640, 480);
    testing::FakeSlideTarget target(kHdWidth, kHdHeight);
    target.folder = dir;
    slides::SlideEngine engine(target);
    const testing::SamplePage page = samplePage();
    // Once first: the fonts and the decoders get ready.
    engine.ApplyPageLine(page.pageLine);
    engine.DrawPageLines(page.records);

    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] {
            engine.ApplyPageLine(page.pageLine);
            engine.DrawPageLines(page.records);
        });
        ++frames;
    }
    testing::reportRatios(state, total, frames, kHdWidth, kHdHeight);
}
BENCHMARK(BM_SlidePage)->Unit(benchmark::kMillisecond);

// The yardstick itself, timed as the page is: near 1.
void BM_HdFillAndCopy(benchmark::State& state) { testing::timeFillAndCopy(state, kHdWidth, kHdHeight); }
BENCHMARK(BM_HdFillAndCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QGuiApplication>(argc, argv); }
