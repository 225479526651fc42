// One pen stroke received by the partner's handwriting pad on a full-HD
// display that shows the stage under its captions: the datagram from the
// partner, the line on the stage and both screen redraws while the display
// is idle, against one plain fill and copy of a bitmap of the caption
// screen's size measured in the same run ("vs_fill_copy", and
// "cpu_vs_fill_copy" in CPU time, see frame_timing.h). A pen sends up to
// 200 steps a second, so a stroke must take well under 5 ms
// ("strokes_per_s").
#include "../display-edition/station.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

using namespace mirelo;

namespace {

constexpr int kPenPort = 6737;
constexpr const char* kPartner = "192.168.1.11";

struct PadWorld {
    testing::Lan lan;
    testing::Station b{lan, "B", {"192.168.1.10/24"}};
    std::unique_ptr<net::PortBinding> partner;
    int step = 0;
    PadWorld()
    {
        b.screens.list = {app::ScreenGeometry{0, 0, 1920, 1080, 96}};
        if (!b.start(lan.clock))
            std::abort();
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        w().CheckBox23->setChecked(false);
        std::string error;
        partner = lan.lan.addHost("A", {std::string(kPartner) + "/24"}).bindAny(&error);
        // Paired with A as its partner, as pairing leaves it.
        w().MemberTable.HasPartner = true;
        w().NMUDP2->setRemoteHost(kPartner);
        w().CheckBox22->setChecked(true);
        pad().CheckBox1->setChecked(true);
        pad().CheckBox4->setChecked(true);
        w().setBounds(0, 0, 1920, 1080);
        w().Image1->Picture().setSize(1920, 1080);
        for (int i = 0; i < 8; ++i)
            w().ShowReceivedText(text::sj("手書きの下に字幕の一行があります。") + std::to_string(i));
        lan.clock.advance(600000);
        lan.clock.runUntilIdle();
        if (w().Timer1->Interval() != 0)
            std::abort(); // the display must be idle
        send("-1000100");
    }
    display::Tvesk2e& w() { return b.w(); }
    display::TFpad_input& pad() { return b.program->handwritingPadWindow(); }
    void send(const std::string& text)
    {
        partner->sendTo("192.168.1.10", kPenPort, text, nullptr);
        lan.clock.runUntilIdle();
    }
    // A zigzag across the screen, one step a call.
    std::string nextStroke()
    {
        const int x = 100 + (step * 7) % 1700, y = 100 + (step % 2) * 600;
        ++step;
        return std::to_string(x * 10000 + y);
    }
};

PadWorld& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static PadWorld* w = new PadWorld();
    return *w;
}

void BM_ReceivedStrokeWithRedraws(benchmark::State& state)
{
    PadWorld& w = world();
    w.send(w.nextStroke()); // untimed: the first frame's caches
    testing::FrameTime total;
    long strokes = 0;
    for (auto _ : state) {
        const std::string stroke = w.nextStroke();
        const testing::FrameTime t = testing::timed([&] { w.send(stroke); });
        state.SetIterationTime(t.wall);
        total += t;
        ++strokes;
    }
    const ui::Bitmap& screen = w.w().Image1->Picture();
    testing::reportRatios(state, total, strokes, screen.Width(), screen.Height());
    state.counters["screen_width"] = screen.Width();
    state.counters["screen_height"] = screen.Height();
    state.counters["strokes_per_s"] = static_cast<double>(strokes) / (total.wall > 0 ? total.wall : 1);
}
BENCHMARK(BM_ReceivedStrokeWithRedraws)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
