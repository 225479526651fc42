#pragma once
// The yardstick of the frame benchmarks: one fill and one copy of a bitmap
// of the frame's size, measured in the same run, in wall time and in the
// thread's CPU time. A loaded machine stretches the wall time of both
// alike only while the run keeps its core; the CPU time ratio holds when
// it does not.

#include "suite/caption/scroll_frame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <utility>

namespace mirelo::testing {

inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall and CPU seconds, summed over the pieces of work timed.
struct FrameTime {
    double wall = 0, cpu = 0;
    FrameTime& operator+=(const FrameTime& o)
    {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

template <typename F>
FrameTime timed(F&& f)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = threadCpuSeconds();
    f();
    return FrameTime{std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
                     threadCpuSeconds() - cpu};
}

inline void fillAndCopy(ui::Bitmap& frame, ui::Bitmap& shown)
{
    caption::fillFrame(frame, ui::clWhite);
    const ui::Rect r{0, 0, frame.Width(), frame.Height()};
    shown.Canvas().CopyRect(r, frame.Canvas(), r);
}

// One fill and copy of a width x height bitmap, per call; measured once a
// size and run.
inline FrameTime fillCopyBaseline(int width, int height)
{
    static std::map<std::pair<int, int>, FrameTime> measured;
    const auto key = std::make_pair(width, height);
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;
    ui::Bitmap frame(width, height), shown(width, height);
    for (int i = 0; i < 20; ++i) // the pages touched once
        fillAndCopy(frame, shown);
    constexpr int kRounds = 400;
    FrameTime t = timed([&] {
        for (int i = 0; i < kRounds; ++i)
            fillAndCopy(frame, shown);
    });
    t.wall /= kRounds;
    t.cpu /= kRounds;
    measured[key] = t;
    return t;
}

// The counters every frame benchmark prints: its time per frame over the
// baseline's, in wall time ("vs_fill_copy") and CPU time
// ("cpu_vs_fill_copy").
inline void reportRatios(benchmark::State& state, const FrameTime& total, long frames, int width, int height)
{
    const FrameTime base = fillCopyBaseline(width, height);
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["vs_fill_copy"] = total.wall / n / base.wall;
    state.counters["cpu_vs_fill_copy"] = total.cpu / n / base.cpu;
}

// The yardstick timed as a frame benchmark times its frames: its ratios
// come out near 1.
inline void timeFillAndCopy(benchmark::State& state, int width, int height)
{
    ui::Bitmap frame(width, height), shown(width, height);
    FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += timed([&] { fillAndCopy(frame, shown); });
        ++frames;
    }
    reportRatios(state, total, frames, width, height);
}

} // namespace mirelo::testing
