// One slide page drawn by the page drawing engine on a full-HD display:
// a JPEG background stretched over the display, 28 text lines with an edge
// of 2, one line turned by 45 degrees, one in vertical writing and one
// picture line (a 640 x 480 JPEG), against one plain fill and copy of a
// bitmap of the same size measured in the same run ("vs_fill_copy", and
// "cpu_vs_fill_copy" in CPU time, see frame_timing.h). The pictures are
// read from their files on every page, as the engine does.
#include "suite/slides/slide_engine.h"
#include "platform/text/cp932.h"

#include "../fixtures/fake_slide_target.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

// A picture with some detail, so that the JPEG is not all of one colour.
void writeJpeg(const std::string& file, int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(20, 40, 90));
    for (int i = 0; i < 40; ++i)
        p.fillRect(i * width / 40, (i * 37) % height, width / 20, height / 10, QColor(i * 6, 120, 255 - i * 6));
    p.end();
    img.save(QString::fromStdString(file), "JPEG", 85);
}

struct Page {
    std::string pageLine;
    std::vector<std::string> records;
};

Page samplePage()
{
    Page page;
    page.pageLine = text::sj("-ベンチ,0,背景.jpg,,,,,,,,,,,,,,");
    const std::string line = text::sj("スライドの一行がここに入ります。");
    page.records.push_back(line + ",40,20,28,16777215,0,2,,,," + text::sj("ＭＳ Ｐゴシック"));
    for (int i = 1; i < 28; ++i)
        page.records.push_back(line + std::to_string(i) + ",,r1,,,c,c,,,,");
    page.records.push_back(text::sj("斜めの行") + ",900,300,48,255,0,2,45,,,");
    page.records.push_back(text::sj("縦書きの行です") + ",1800,40,36,65535,0,2,j,,,");
    page.records.push_back("photo.jpg,1200,500,,,,,,640,480,");
    return page;
}

void BM_SlidePage(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    writeJpeg(sys::programFile(dir, text::sj("背景.jpg")).string(), 1280, 720);
    writeJpeg((dir / "photo.jpg").string(), 640, 480);
    testing::FakeSlideTarget target(kHdWidth, kHdHeight);
    target.folder = dir;
    slides::SlideEngine engine(target);
    const Page page = samplePage();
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
