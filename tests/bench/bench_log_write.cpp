// The caption log's save of a 1000-line log of 100-byte lines: plain (the
// lines joined into the file's bytes) against enciphered with a 12-byte
// pass phrase (five rounds), a line a step as the window runs it. Reports
// the cost per line, the whole save, and the longest step, which is the
// longest the message loop waits between two turns during a save (it must
// stay well under one 30 ms scroll tick). The enciphered figures are the
// thread's processor time.
#include "suite/logs/log_cipher.h"

#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <random>
#include <string>
#include <vector>

using namespace mirelo::logs;

namespace {

constexpr int kLines = 1000;

// The thread's own processor time: on a shared machine the longest step
// in wall time measures the other processes.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<Bytes> sampleLog()
{
    // Captions as they are shown: full-width text with a few ASCII runs.
    static const std::vector<std::string> pool = {
        mirelo::text::sj("今日"), mirelo::text::sj("は"), mirelo::text::sj("会議"), mirelo::text::sj("です"),
        mirelo::text::sj("。"), mirelo::text::sj("カタカナ"), "ABC", " ", "12"};
    std::mt19937 rng(1000);
    std::vector<Bytes> lines(kLines);
    for (Bytes& l : lines) {
        while (l.size() < 100)
            l += pool[rng() % pool.size()];
        l.resize(mirelo::text::safeCut(l, 100));
    }
    return lines;
}

const Bytes kKey = mirelo::text::sj("記録係の合言葉"); // 14 bytes: five rounds

void BM_PlainLogSave(benchmark::State& state)
{
    const std::vector<Bytes> lines = sampleLog();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Bytes file = JoinFileLines(lines);
        benchmark::DoNotOptimize(file);
    }
    const double per = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       static_cast<double>(state.iterations());
    state.counters["ns_per_line"] = per / kLines * 1e9;
    state.counters["total_ms"] = per * 1e3;
}

void BM_EncipheredLogSave(benchmark::State& state)
{
    const std::vector<Bytes> lines = sampleLog();
    double longest = 0, total = 0;
    long long runs = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        LogEncipherer e(lines, kKey);
        double last = threadSeconds();
        while (e.step()) {
            const double now = threadSeconds();
            longest = std::max(longest, now - last);
            last = now;
        }
        Bytes file = JoinFileLines(e.fileLines());
        benchmark::DoNotOptimize(file);
        total += threadSeconds() - start;
        ++runs;
    }
    if (!DecipherLog(SplitFileLines(JoinFileLines(EncipherLog(lines, kKey))), kKey).ok())
        state.SkipWithError("the log did not read back");
    state.counters["ns_per_line"] = total / static_cast<double>(runs) / kLines * 1e9;
    state.counters["total_ms"] = total / static_cast<double>(runs) * 1e3;
    state.counters["longest_step_us"] = longest * 1e6;
}

} // namespace

BENCHMARK(BM_PlainLogSave);
BENCHMARK(BM_EncipheredLogSave)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
