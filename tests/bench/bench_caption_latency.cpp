// How long a caption line takes from its datagram's arrival at a display
// edition on the simulated LAN to the first frame of the caption screen
// that shows it: the receiver, the display box, the take-up by the scroll
// and the ticks until the line's first pixels come in from the bottom. The
// LAN and the scroll run on virtual time, so what is measured is the work
// alone (the wait for a tick costs nothing): it is reported in microseconds
// and as "vs_fill_copy", against one fill and one copy of a bitmap of the
// caption screen's size measured in the same run.
//
// The screen is blank before each line (the box holds only empty lines), so
// the first pixel off the background is the new line's. With box_lines 0
// the box is empty; with 100 it holds a hundred empty lines.
#include "../display-edition/station.h"

#include "suite/caption/scroll_frame.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTextPort = 6711;
// The most virtual time a line may take to show before the run is wrong.
constexpr int kMostMs = 5000;

struct World {
    testing::Group g;
    std::unique_ptr<testing::RawPeer> peer;
    long sent = 0;

    World()
    {
        g.add("A");
        g.settle();
        // Notices would pile up in the scripted dialogs.
        w().CheckBox23->setChecked(false);
        peer = std::make_unique<testing::RawPeer>(g);
    }
    display::Tvesk2e& w() { return g.w(0); }
    const QImage& screen() { return w().Image1->Picture().image(); }

    // The box holds lines empty lines, at rest, the screen drawn.
    void blank(int lines)
    {
        std::string all;
        for (int i = 0; i < lines; ++i)
            all += "\r\n";
        g.lan.lan.clearSent();
        w().RichEdit2->setText(all);
        w().ResetLineHistory();
        w().Screen.scroll().restAt(w().RichEdit2->lineCount());
        g.lan.clock.advance(100);
        QCoreApplication::processEvents();
    }

    // Whether any pixel of the screen is off the colour of its corner.
    bool showsInk()
    {
        const QImage& img = screen();
        const QRgb bg = img.pixel(0, 0);
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] != bg)
                    return true;
        }
        return false;
    }

    // One line sent; the seconds of work until the first frame showing it,
    // and the virtual milliseconds that took.
    double lineToFrame(int& virtualMs)
    {
        const std::string line = text::sj("字幕の一行です。") + " " + std::to_string(sent++);
        const auto start = Clock::now();
        peer->send(kTextPort, line);
        auto spent = Clock::now() - start;
        for (virtualMs = 0; virtualMs < kMostMs; ++virtualMs) {
            if (showsInk())
                return std::chrono::duration<double>(spent).count();
            const auto t = Clock::now();
            g.lan.clock.advance(1);
            spent += Clock::now() - t;
        }
        std::abort();
    }
};

World& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static World* w = new World();
    return *w;
}

double fillAndCopySeconds(int width, int height)
{
    ui::Bitmap frame(width, height), shown(width, height);
    const ui::Rect r{0, 0, width, height};
    const auto once = [&] {
        caption::fillFrame(frame, ui::clWhite);
        shown.Canvas().CopyRect(r, frame.Canvas(), r);
    };
    for (int i = 0; i < 20; ++i)
        once();
    const auto start = Clock::now();
    for (int i = 0; i < 400; ++i)
        once();
    return std::chrono::duration<double>(Clock::now() - start).count() / 400;
}

void BM_CaptionLineToFirstFrame(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    World& w = world();
    // One line untimed: the fonts and the frame cache's first stack.
    int virtualMs = 0;
    w.blank(lines);
    w.lineToFrame(virtualMs);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.blank(lines);
        state.ResumeTiming();
        const double s = w.lineToFrame(virtualMs);
        state.SetIterationTime(s);
        total += s;
    }
    const QImage& img = w.screen();
    state.counters["virtual_ms"] = virtualMs;
    state.counters["vs_fill_copy"] =
        total / static_cast<double>(state.iterations()) / fillAndCopySeconds(img.width(), img.height());
}
BENCHMARK(BM_CaptionLineToFirstFrame)
    ->Arg(0)
    ->Arg(100)
    ->ArgName("box_lines")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
