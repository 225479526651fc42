// The cost of one caption line received by a display edition, through its
// real receiver: a datagram on the text port of a simulated LAN, the
// receiver, the display box and the scroll that takes the line up, on
// virtual time at a flood's pace (2000 lines a second, so the scroll ticks
// that fall due between the lines count too). Measured with the display box
// holding about 100 lines, about 10,000 lines, and full (where the oldest
// lines go to make room), and reported as "vs_100_lines": the time per line
// divided by the time per line at 100 lines, measured in the same run. An
// append that costs what its own line costs keeps every ratio near 1.
//
// The same with the end marks on (the input edition's "■" and "◆"), where
// every line takes the mark off, goes in and sets the mark again: the line
// at a box of 10,000 lines against the line at 100, both with marks.
//
// The same for one rejected datagram (a search request whose sender field
// is no address), which leaves a line on the explanation page: with the
// page at its limit of 5000 lines, where the oldest lines go, against a page
// of 100 lines.
#include "../display-edition/station.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTextPort = 6711;
constexpr int kSearchPort = 6722;
const char* const kDisplay = "192.168.1.10";

// Box sizes the benchmarks run at; kFull fills the box to just below its
// limit, so that the first lines make room and the rest run at three
// quarters full.
constexpr int kFull = -1;
// Lines a measurement receives before the box is set back to its size, so
// that "100 lines" stays about 100.
constexpr int kLinesPerRefill = 100;

// One row of the display box each (its wrap would make two of a longer one).
std::string captionLine(long n)
{
    return text::sj("字幕の一行です。") + " " + std::to_string(n);
}

// A display edition with a sending host beside it, started and settled.
struct World {
    testing::Lan lan;
    testing::Station display{lan, "A", {"192.168.1.10/24"}};
    std::unique_ptr<net::PortBinding> sender;
    long sent = 0;
    // The end marks on; with "空行のみ改行" every text is followed by an
    // empty one, which ends the joined line.
    bool marks = false, join = false;

    World()
    {
        if (!display.start(lan.clock))
            std::abort();
        lan.clock.advance(5000);
        // Notices would pile up in the scripted dialogs.
        display.w().CheckBox23->setChecked(false);
        std::string error;
        sender = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        if (!sender)
            std::abort();
    }

    display::Tvesk2e& w() { return display.w(); }

    // One line arrives; every second line the clock moves on by a
    // millisecond, running the scroll ticks due by then.
    void receiveLine()
    {
        sender->sendTo(kDisplay, kTextPort, captionLine(sent++), nullptr);
        if (join)
            sender->sendTo(kDisplay, kTextPort, text::sj("$改行$"), nullptr);
        lan.clock.runUntilIdle();
        if (sent % 2 == 0)
            lan.clock.advance(1);
        qtLoop();
    }

    // What the program's event loop does between two datagrams besides
    // them: the widgets' posted events (repaints, queued signals), which
    // would otherwise pile up here and make every later line dearer.
    static void qtLoop() { QCoreApplication::processEvents(); }

    // The display box holds lines caption lines (kFull: as many as fit
    // below its limit), at rest.
    void fillBox(int lines)
    {
        const std::size_t limit = static_cast<std::size_t>(w().RichEdit2->MaxLength());
        std::string all;
        for (long i = 0;; ++i) {
            const std::string l = captionLine(1000000 + i) + "\r\n";
            if (lines == kFull ? all.size() + l.size() > limit - 8 : i >= lines)
                break;
            all += l;
        }
        // The mark stands where the last line ended.
        if (marks)
            all += text::sj("■") + "\r\n";
        // The simulated LAN records every datagram; a long run would measure
        // that record growing.
        lan.lan.clearSent();
        w().RichEdit2->setText(all);
        w().ResetLineHistory();
        w().Screen.scroll().restAt(w().RichEdit2->lineCount());
        lan.clock.advance(100); // the rest tick
        qtLoop();
    }

    // The explanation page holds lines log lines.
    void fillExplanationPage(int lines)
    {
        std::string all;
        for (int i = 0; i < lines; ++i)
            all += "2026/12/15-8:00:00:" + text::sj("不正ＩＰ受信：") + "192.168.1.x" + std::to_string(i) + "\r\n";
        w().RichEdit3->setText(all);
        qtLoop();
    }

    // The karaoke recorder on, its list holding about bytes bytes of
    // record lines (0: only its head line).
    void fillRecorder(std::size_t bytes)
    {
        ui::Memo& list = *display.program->karaokeRemoteWindow().RichEdit1;
        std::string all = list.line(0) + "\r\n";
        for (long i = 0; all.size() < bytes; ++i)
            all += "9:0:0:0,[192.168.1.99]," + captionLine(2000000 + i) + "\r\n";
        list.setText(all);
        // A list set whole is measured once, at the next record line: that
        // one goes here, as in use the list grows by record lines alone.
        display.program->karaokeRemoteWindow().AppendRecordLine("[192.168.1.99]", captionLine(0));
        qtLoop();
    }
    void record(bool on) { display.program->karaokeRemoteWindow().CheckBox1->setChecked(on); }
    void endMarks(bool on, bool joined)
    {
        marks = on;
        join = on && joined;
        w().Screen.options().endMarks = on ? caption::EndMarks::InputPosition : caption::EndMarks::None;
        w().CheckBox8->setChecked(join);
    }

    void receiveRejectedSearch()
    {
        sender->sendTo(kDisplay, kSearchPort, "192.168.1.x,X,Req,1", nullptr);
        lan.clock.runUntilIdle();
        qtLoop();
    }
};

World& world()
{
    // Made once and never destroyed: its widgets must not outlive the
    // application object at exit.
    static World* w = new World();
    return *w;
}

// The median of batches of kLinesPerRefill: one refill, or a scheduler's
// hiccup, must not decide a ratio.
template <typename Refill, typename One>
double medianSecondsPerCall(int batches, Refill refill, One one)
{
    std::vector<double> perCall;
    for (int b = 0; b < batches; ++b) {
        refill(b);
        const auto start = Clock::now();
        for (int i = 0; i < kLinesPerRefill; ++i)
            one();
        perCall.push_back(std::chrono::duration<double>(Clock::now() - start).count() / kLinesPerRefill);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

// Seconds per received line at a box of boxLines (kFull: filled once, then
// kept under its limit by the box itself).
double secondsPerLine(int boxLines, int batches)
{
    World& w = world();
    return medianSecondsPerCall(
        batches,
        [&](int b) {
            if (boxLines != kFull || b == 0)
                w.fillBox(boxLines);
        },
        [&] { w.receiveLine(); });
}

double baselineLineSeconds()
{
    static const double s = [] {
        secondsPerLine(100, 5); // warm up the fonts and caches
        return secondsPerLine(100, 15);
    }();
    return s;
}

void BM_ReceiveCaptionLine(benchmark::State& state)
{
    const int boxLines = static_cast<int>(state.range(0));
    const double baseline = baselineLineSeconds();
    World& w = world();
    w.fillBox(boxLines);
    long received = 0;
    for (auto _ : state) {
        if (boxLines != kFull && received > 0 && received % kLinesPerRefill == 0) {
            state.PauseTiming();
            w.fillBox(boxLines);
            state.ResumeTiming();
        }
        w.receiveLine();
        ++received;
    }
    state.counters["box_lines"] = w.w().RichEdit2->lineCount();
    state.counters["box_bytes"] = static_cast<double>(w.w().RichEdit2->Text().size());
    // The median leaves out the one batch whose first line lets the oldest
    // quarter of a full box go; that line's own time is reported beside it
    // (the mean time above carries its share).
    state.counters["vs_100_lines"] = secondsPerLine(boxLines, 15) / baseline;
    if (boxLines == kFull) {
        w.fillBox(kFull);
        const auto start = Clock::now();
        w.receiveLine();
        state.counters["room_line_us"] = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
}
BENCHMARK(BM_ReceiveCaptionLine)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(kFull)
    ->ArgName("box_lines")
    ->Unit(benchmark::kMicrosecond);

// The same line with the karaoke recorder on, which appends a record line
// for it, against the recorder's list near its limit.
void BM_ReceiveCaptionLineRecorded(benchmark::State& state)
{
    const std::size_t listBytes = static_cast<std::size_t>(state.range(0));
    World& w = world();
    const auto measure = [&](std::size_t bytes, int batches) {
        return medianSecondsPerCall(
            batches,
            [&](int) {
                w.fillBox(100);
                w.fillRecorder(bytes);
            },
            [&] { w.receiveLine(); });
    };
    w.record(true);
    static const double baseline = [&] {
        measure(0, 5);
        return measure(0, 15);
    }();
    w.fillBox(100);
    w.fillRecorder(listBytes);
    long received = 0;
    for (auto _ : state) {
        if (received > 0 && received % kLinesPerRefill == 0) {
            state.PauseTiming();
            w.fillBox(100);
            w.fillRecorder(listBytes);
            state.ResumeTiming();
        }
        w.receiveLine();
        ++received;
    }
    state.counters["vs_empty_list"] = measure(listBytes, 15) / baseline;
    w.record(false);
}
BENCHMARK(BM_ReceiveCaptionLineRecorded)->Arg(0)->Arg(600000)->ArgName("list_bytes")->Unit(benchmark::kMicrosecond);

void BM_ReceiveCaptionLineEndMarks(benchmark::State& state)
{
    const int boxLines = static_cast<int>(state.range(0));
    const bool joined = state.range(1) != 0;
    World& w = world();
    w.endMarks(true, joined);
    static double baselines[2] = {0, 0};
    double& baseline = baselines[joined ? 1 : 0];
    if (baseline == 0) {
        secondsPerLine(100, 5);
        baseline = secondsPerLine(100, 15);
    }
    w.fillBox(boxLines);
    long received = 0;
    for (auto _ : state) {
        if (received > 0 && received % kLinesPerRefill == 0) {
            state.PauseTiming();
            w.fillBox(boxLines);
            state.ResumeTiming();
        }
        w.receiveLine();
        ++received;
    }
    state.counters["box_lines"] = w.w().RichEdit2->lineCount();
    state.counters["vs_100_lines"] = secondsPerLine(boxLines, 15) / baseline;
    w.endMarks(false, false);
}
BENCHMARK(BM_ReceiveCaptionLineEndMarks)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->ArgNames({"box_lines", "join"})
    ->Unit(benchmark::kMicrosecond);

double secondsPerRejected(int pageLines, int batches)
{
    World& w = world();
    return medianSecondsPerCall(
        batches, [&](int) { w.fillExplanationPage(pageLines); }, [&] { w.receiveRejectedSearch(); });
}

void BM_RejectedDatagramLogged(benchmark::State& state)
{
    const int pageLines = static_cast<int>(state.range(0));
    static const double baseline = [] {
        secondsPerRejected(100, 5);
        return secondsPerRejected(100, 15);
    }();
    World& w = world();
    w.fillExplanationPage(pageLines);
    long received = 0;
    for (auto _ : state) {
        if (received > 0 && received % kLinesPerRefill == 0) {
            state.PauseTiming();
            w.fillExplanationPage(pageLines);
            state.ResumeTiming();
        }
        w.receiveRejectedSearch();
        ++received;
    }
    state.counters["vs_100_lines"] = secondsPerRejected(pageLines, 15) / baseline;
    state.counters["page_lines"] = w.w().RichEdit3->lineCount();
}
BENCHMARK(BM_RejectedDatagramLogged)->Arg(100)->Arg(5000)->ArgName("page_lines")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
