// The cost of one line added to a memo that holds many (the display box, the
// explanation page), and of one taken off its front (their trim), against
// the same with 100 lines measured in the same run: "vs_100_lines" is the
// time per line at the benchmark's size divided by that at 100 lines, in
// the same state (hidden or shown). About 1 at every size means the cost
// follows the line, not the box. And the older generation's explanation
// page, where every host may have a line written: one "不正ＩＰ受信：" line
// on a page at its cap against one on an empty page, in the same run
// ("vs_empty_page", at most about 2).
#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"
#include "platform/app/explanation_log.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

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

// An older main window, started and past its start-up, for the page.
struct OlderPage {
    testing::Lan lan;
    testing::FakeHost host{lan, "A", {"192.168.1.10/24"}};
    testing::FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    OlderPage()
    {
        program = std::make_unique<older::OlderGenerationProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()},
            older::kCorinBuild);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    older::Tvesk2e& w() { return program->mainWindow(); }
    // Seconds per bad-address line written on an empty page (emptied
    // before each batch), or on a full one: filled to its cap once, it then
    // stays there, dropping its oldest lines a batch at a time as a stream
    // of bad datagrams would make it.
    double secondsPerLine(bool full)
    {
        w().RichEdit3->setText({});
        if (full)
            while (w().RichEdit3->lineCount() < app::ExplanationLog::kMaxLines)
                w().AppendCommLog(text::sj("不正ＩＰ受信："), "999.1.1.1", true);
        Clock::duration spent{};
        for (int r = 0; r < kRounds * 5; ++r) {
            if (!full)
                w().RichEdit3->setText({});
            const auto start = Clock::now();
            for (int i = 0; i < kBatch; ++i)
                w().AppendCommLog(text::sj("不正ＩＰ受信："), "999.1.1." + std::to_string(i), true);
            spent += Clock::now() - start;
        }
        return std::chrono::duration<double>(spent).count() / (kRounds * 5 * kBatch);
    }
};

void BM_OlderExplanationLineAtTheCap(benchmark::State& state)
{
    static OlderPage* page = new OlderPage();
    double atCap = 0, empty = 0;
    for (auto _ : state) {
        empty = page->secondsPerLine(false);
        atCap = page->secondsPerLine(true);
    }
    state.counters["us_per_line"] = atCap * 1e6;
    state.counters["vs_empty_page"] = empty > 0 ? atCap / empty : 0;
    state.counters["lines"] = page->w().RichEdit3->lineCount();
}
BENCHMARK(BM_OlderExplanationLineAtTheCap)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
