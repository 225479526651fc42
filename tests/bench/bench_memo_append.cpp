// The cost of one line added to a memo that holds many (the display box, the
// explanation page), and of one taken off its front (their trim), against
// the same with 100 lines measured in the same run: "vs_100_lines" is the
// time per line at the benchmark's size divided by that at 100 lines, in
// the same state (hidden or shown). About 1 at every size means the cost
// follows the line, not the box.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using namespace mirelo;

namespace {

constexpr int kBatch = 20;   // lines added (or taken off) per timed batch
constexpr int kRounds = 50;  // batches per measurement

std::string captionLine(int i)
{
    // A caption line as the display box holds them: about 60 bytes, wider
    // than the box so that it wraps.
    return text::sj("【話者】本日はお集まりいただきありがとうございます。字幕") + std::to_string(i);
}

struct Box {
    sys::VirtualScheduler scheduler;
    ui::ScriptedDialogs dialogs;
    ui::Application app{scheduler, dialogs};
    ui::Form form{app, "Form1", text::sj("計測")};
    ui::Memo* memo = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    int next = 0;

    Box(int lines, bool shown)
    {
        memo->setBounds(0, 0, 400, 300);
        if (shown)
            form.Show();
        for (int i = 0; i < lines; ++i)
            memo->addLine(captionLine(next++));
        (void)memo->lineCount(); // rows made once, as a shown box has them
    }
};

using Clock = std::chrono::steady_clock;

// Seconds per line added at about `lines` lines (the box grows by a batch,
// then is trimmed back outside the timing).
double secondsPerAppend(Box& box)
{
    Clock::duration spent{};
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            box.memo->addLine(captionLine(box.next++));
        spent += Clock::now() - start;
        for (int i = 0; i < kBatch; ++i)
            box.memo->deleteLine(0);
    }
    return std::chrono::duration<double>(spent).count() / (kRounds * kBatch);
}

// Seconds per first line taken off at about `lines` lines.
double secondsPerTrim(Box& box)
{
    Clock::duration spent{};
    for (int r = 0; r < kRounds; ++r) {
        for (int i = 0; i < kBatch; ++i)
            box.memo->addLine(captionLine(box.next++));
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            box.memo->deleteLine(0);
        spent += Clock::now() - start;
    }
    return std::chrono::duration<double>(spent).count() / (kRounds * kBatch);
}

double baseline(bool shown, bool trim)
{
    static double cache[2][2] = {{-1, -1}, {-1, -1}};
    double& s = cache[shown][trim];
    if (s < 0) {
        Box box(100, shown);
        (void)(trim ? secondsPerTrim(box) : secondsPerAppend(box)); // warm the font caches
        s = trim ? secondsPerTrim(box) : secondsPerAppend(box);
    }
    return s;
}

void run(benchmark::State& state, bool trim)
{
    const int lines = static_cast<int>(state.range(0));
    const bool shown = state.range(1) != 0;
    Box box(lines, shown);
    double perLine = 0;
    for (auto _ : state)
        perLine = trim ? secondsPerTrim(box) : secondsPerAppend(box);
    state.counters["us_per_line"] = perLine * 1e6;
    state.counters["vs_100_lines"] = perLine / baseline(shown, trim);
    state.counters["bytes"] = static_cast<double>(box.memo->Text().size());
}

void BM_MemoAppendLine(benchmark::State& state) { run(state, false); }
void BM_MemoTrimFirstLine(benchmark::State& state) { run(state, true); }

void sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"lines", "shown"});
    for (int shown : {0, 1})
        for (int lines : {100, 1000, 10000})
            b->Args({lines, shown});
    b->Iterations(3)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_MemoAppendLine)->Apply(sizes);
BENCHMARK(BM_MemoTrimFirstLine)->Apply(sizes);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
