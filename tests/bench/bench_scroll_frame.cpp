// One frame of the caption screen's scroll (fill and the rows at their
// offsets), against one plain fill and copy of a bitmap of the same size
// measured in the same run. Every benchmark reports "vs_fill_copy": its time
// per frame divided by that baseline's.
//
// Two screens: the designed 1024 x 768 one with the 36-point display font,
// and a full-HD one with twenty rows of Japanese text, drawn plainly, with
// the outline, and with the outline through the frame cache the way the
// tick uses it (every sub-step of a line, the rows moving on by one line
// when the next line begins); and the same screen with backquote tags
// (colours, a picture, ruby) in every other line, drawn afresh and through
// the tagged frame cache. And a repaint at rest that changes nothing, drawn
// afresh and through the caches. The cached scrolls also report their line
// starts (the ticks that move the rows on by a line) and the ticks within a
// line apart, and every full-HD benchmark its ratio in CPU time too
// ("cpu_vs_fill_copy", see frame_timing.h).
#include "suite/caption/frame_cache.h"
#include "suite/caption/scroll_frame.h"
#include "suite/caption/scroll_state.h"
#include "suite/caption/tagged_frame_cache.h"
#include "suite/caption/tagged_rows.h"

#include "platform/text/cp932.h"

#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kWidth = 1044; // a 1024 x 768 screen plus 20 each way
constexpr int kHeight = 788;

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;
constexpr int kHdRows = 20;
constexpr int kHdSpacing = 54; // twenty rows fill the height
constexpr int kHdStep = 2;

ui::FontSpec displayFont()
{
    ui::FontSpec f;
    f.Name = text::sj("ＭＳ Ｐゴシック");
    f.Size = 36;
    return f;
}

caption::RowStyle hdStyle(bool outline)
{
    caption::RowStyle s;
    s.font = displayFont();
    s.font.Color = ui::clWhite;
    s.outline = caption::Outline{outline, 2, ui::clBlack};
    return s;
}

std::vector<std::string> sampleRows(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(text::sj("字幕の一行がここに入ります。") + std::to_string(i));
    return rows;
}

// Buffer lines as wide as a full-HD screen holds (about thirty full-width
// characters), each a little different.
std::string hdLine(int n)
{
    return text::sj("話者の発言を要約して字幕の一行がここに入ります。") + std::to_string(n) +
           text::sj("番目の行です");
}

// The rows of the frame whose newest line is `newest`.
std::vector<std::string> hdRows(int newest)
{
    std::vector<std::string> rows;
    for (int i = 0; i <= kHdRows; ++i)
        rows.push_back(hdLine(newest - kHdRows + i));
    return rows;
}

template <typename F>
double secondsPerCall(F f, int rounds = 200)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void fillAndCopy(ui::Bitmap& frame, ui::Bitmap& shown)
{
    caption::fillFrame(frame, ui::clWhite);
    const ui::Rect r{0, 0, frame.Width(), frame.Height()};
    shown.Canvas().CopyRect(r, frame.Canvas(), r);
}

double baselineSeconds(int width, int height)
{
    static std::map<std::pair<int, int>, double> measured;
    const auto key = std::make_pair(width, height);
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;
    ui::Bitmap frame(width, height), shown(width, height);
    secondsPerCall([&] { fillAndCopy(frame, shown); }, 20); // the pages touched once
    const double s = secondsPerCall([&] { fillAndCopy(frame, shown); }, 400);
    measured[key] = s;
    return s;
}

void BM_ScrollFrame(benchmark::State& state)
{
    const bool vertical = state.range(0) != 0;
    const int rowCount = 12;
    const std::vector<std::string> rows = sampleRows(rowCount + 1);
    ui::Bitmap frame(kWidth, kHeight);
    frame.Canvas().Font = displayFont();
    int subStep = 0;
    for (auto _ : state) {
        caption::fillFrame(frame, ui::clWhite);
        caption::drawPlainRows(frame, caption::RowGeometry{rowCount, 60, 2, subStep, vertical}, rows,
                               displayFont());
        subStep = (subStep + 1) % 31;
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    const double perFrame = secondsPerCall([&] {
        caption::fillFrame(frame, ui::clWhite);
        caption::drawPlainRows(frame, caption::RowGeometry{rowCount, 60, 2, 15, vertical}, rows, displayFont());
    });
    state.counters["vs_fill_copy"] = perFrame / baselineSeconds(kWidth, kHeight);
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

void BM_FillAndCopy(benchmark::State& state)
{
    ui::Bitmap frame(kWidth, kHeight), shown(kWidth, kHeight);
    for (auto _ : state) {
        fillAndCopy(frame, shown);
        benchmark::DoNotOptimize(shown.image().constBits());
    }
    state.counters["vs_fill_copy"] = 1.0;
}
BENCHMARK(BM_FillAndCopy)->Unit(benchmark::kMicrosecond);

// The tick's walk over the full-HD screen: every sub-step of a line, and at
// each line start the rows move on by one buffer line.
class HdTicks {
public:
    explicit HdTicks(bool vertical) : vertical_(vertical), rows_(hdRows(newest_)) {}
    caption::RowGeometry next()
    {
        if (subStep_ > caption::stepsPerLine(kHdSpacing, kHdStep)) {
            subStep_ = 0;
            rows_ = hdRows(++newest_);
        }
        return caption::RowGeometry{kHdRows, kHdSpacing, kHdStep, subStep_++, vertical_};
    }
    const std::vector<std::string>& rows() const { return rows_; }
    static int ticksPerLine() { return caption::stepsPerLine(kHdSpacing, kHdStep) + 1; }

private:
    bool vertical_;
    int newest_ = 100;
    int subStep_ = 0;
    std::vector<std::string> rows_;
};

// Every tick timed on its own: the line starts (sub-step 0) and the ticks
// within a line are reported apart as well as together.
struct TickTimes {
    testing::FrameTime all, starts, within;
    long frames = 0, startFrames = 0;
    void add(bool lineStart, const testing::FrameTime& t)
    {
        all += t;
        ++frames;
        if (lineStart) {
            starts += t;
            ++startFrames;
        } else {
            within += t;
        }
    }
    void report(benchmark::State& state) const
    {
        testing::reportRatios(state, all, frames, kHdWidth, kHdHeight);
        const testing::FrameTime base = testing::fillCopyBaseline(kHdWidth, kHdHeight);
        if (startFrames > 0)
            state.counters["line_start_cpu_vs"] = starts.cpu / static_cast<double>(startFrames) / base.cpu;
        if (frames > startFrames)
            state.counters["within_line_cpu_vs"] =
                within.cpu / static_cast<double>(frames - startFrames) / base.cpu;
    }
};

template <typename Draw>
void runHd(benchmark::State& state, Draw draw)
{
    const bool vertical = state.range(0) != 0;
    ui::Bitmap frame(kHdWidth, kHdHeight);
    HdTicks ticks(vertical);
    // One line untimed: the cache's first drawing of the whole stack is a
    // one-off, not a cost of the scroll.
    for (int i = 0; i < HdTicks::ticksPerLine(); ++i)
        draw(frame, ticks.next(), ticks.rows());
    TickTimes times;
    for (auto _ : state) {
        caption::RowGeometry g;
        const testing::FrameTime t = testing::timed([&] {
            g = ticks.next();
            draw(frame, g, ticks.rows());
        });
        times.add(g.subStep == 0, t);
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    times.report(state);
}

void BM_HdPlainRows(benchmark::State& state)
{
    const caption::RowStyle style = hdStyle(false);
    runHd(state, [&](ui::Bitmap& frame, const caption::RowGeometry& g, const std::vector<std::string>& rows) {
        caption::fillFrame(frame, ui::clBlack);
        caption::drawRows(frame, g, rows, style);
    });
}
BENCHMARK(BM_HdPlainRows)->Arg(0)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

void BM_HdOutlinedRows(benchmark::State& state)
{
    const caption::RowStyle style = hdStyle(true);
    runHd(state, [&](ui::Bitmap& frame, const caption::RowGeometry& g, const std::vector<std::string>& rows) {
        caption::fillFrame(frame, ui::clBlack);
        caption::drawRows(frame, g, rows, style);
    });
}
BENCHMARK(BM_HdOutlinedRows)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

void BM_HdOutlinedRowsCached(benchmark::State& state)
{
    const caption::RowStyle style = hdStyle(true);
    caption::ScrollFrameCache cache;
    runHd(state, [&](ui::Bitmap& frame, const caption::RowGeometry& g, const std::vector<std::string>& rows) {
        cache.compose(frame, g, rows, style, ui::clBlack);
    });
    state.counters["renders"] = static_cast<double>(cache.renders());
    state.counters["updates"] = static_cast<double>(cache.updates());
}
BENCHMARK(BM_HdOutlinedRowsCached)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

// Tagged rows on the full-HD screen: the outline on, and in every other
// line colour tags, a picture and a ruby reading.
std::string hdTaggedLine(int n)
{
    if (n % 2 != 0)
        return hdLine(n);
    return text::sj("`1話者の`rはつげん`s発言を`0要約して`a　　字幕の") + std::to_string(n) +
           text::sj("`rぎょう`s行`3です`0");
}

std::vector<std::string> hdTaggedRows(int newest)
{
    std::vector<std::string> rows;
    for (int i = 0; i <= kHdRows; ++i)
        rows.push_back(hdTaggedLine(newest - kHdRows + i));
    return rows;
}

struct HdTagged {
    ui::Bitmap picture{24, 24};
    caption::TaggedRowSettings settings;
    caption::TagRowState state;
    HdTagged()
    {
        settings.style = hdStyle(true);
        settings.ruby.on = true;
        settings.cells = caption::tagCellsFor(settings.style.font, 2, settings.ruby.size);
        picture.Canvas().Brush.Color = ui::clRed;
        picture.Canvas().FillRect(ui::Rect{0, 0, 24, 24});
        settings.pictures[0] = &picture;
        state.restart(settings.plainState());
    }
};

template <typename Draw>
void runHdTagged(benchmark::State& state, Draw draw)
{
    HdTagged tagged;
    ui::Bitmap frame(kHdWidth, kHdHeight);
    int newest = 100, subStep = 0;
    std::vector<std::string> rows = hdTaggedRows(newest);
    const auto tick = [&] {
        if (subStep > caption::stepsPerLine(kHdSpacing, kHdStep)) {
            subStep = 0;
            rows = hdTaggedRows(++newest);
        }
        const caption::RowGeometry g{kHdRows, kHdSpacing, kHdStep, subStep++, false};
        draw(frame, g, rows, newest, caption::endsWithTagMark(hdTaggedLine(newest - kHdRows - 1)), tagged);
    };
    for (int i = 0; i < HdTicks::ticksPerLine(); ++i)
        tick();
    TickTimes times;
    for (auto _ : state) {
        const bool lineStart = subStep > caption::stepsPerLine(kHdSpacing, kHdStep);
        times.add(lineStart, testing::timed(tick));
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    times.report(state);
}

void BM_HdTaggedRows(benchmark::State& state)
{
    runHdTagged(state, [](ui::Bitmap& frame, const caption::RowGeometry& g, const std::vector<std::string>& rows,
                          int shown, bool carry, HdTagged& t) {
        caption::fillFrame(frame, ui::clBlack);
        caption::drawTaggedRows(frame, g, rows, shown, carry, t.settings, t.state);
    });
}
BENCHMARK(BM_HdTaggedRows)->Unit(benchmark::kMicrosecond);

void BM_HdTaggedRowsCached(benchmark::State& state)
{
    caption::TaggedFrameCache cache;
    runHdTagged(state, [&](ui::Bitmap& frame, const caption::RowGeometry& g, const std::vector<std::string>& rows,
                           int shown, bool carry, HdTagged& t) {
        cache.compose(frame, g, rows, shown, carry, t.settings, t.state, ui::clBlack);
    });
    state.counters["renders"] = static_cast<double>(cache.renders());
    state.counters["updates"] = static_cast<double>(cache.updates());
}
BENCHMARK(BM_HdTaggedRowsCached)->Unit(benchmark::kMicrosecond);

// A repaint that changes nothing the rows show (an expose, the same frame
// at rest again): drawn afresh, and through the frame caches, which see
// that their inputs did not change and copy the frame out of the stack.
template <typename Draw>
void runRepaint(benchmark::State& state, Draw draw)
{
    ui::Bitmap frame(kHdWidth, kHdHeight);
    draw(frame);
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] { draw(frame); });
        ++frames;
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    testing::reportRatios(state, total, frames, kHdWidth, kHdHeight);
}

void BM_HdRepaintOutlined(benchmark::State& state)
{
    const caption::RowStyle style = hdStyle(true);
    const std::vector<std::string> rows = hdRows(100);
    const caption::RowGeometry g{kHdRows, kHdSpacing, kHdStep, 0, false};
    runRepaint(state, [&](ui::Bitmap& frame) {
        caption::fillFrame(frame, ui::clBlack);
        caption::drawRows(frame, g, rows, style);
    });
}
BENCHMARK(BM_HdRepaintOutlined)->Unit(benchmark::kMicrosecond);

void BM_HdRepaintOutlinedCached(benchmark::State& state)
{
    const caption::RowStyle style = hdStyle(true);
    const std::vector<std::string> rows = hdRows(100);
    const caption::RowGeometry g{kHdRows, kHdSpacing, kHdStep, 0, false};
    caption::ScrollFrameCache cache;
    runRepaint(state, [&](ui::Bitmap& frame) { cache.compose(frame, g, rows, style, ui::clBlack); });
    state.counters["renders"] = static_cast<double>(cache.renders() + cache.updates());
}
BENCHMARK(BM_HdRepaintOutlinedCached)->Unit(benchmark::kMicrosecond);

void BM_HdRepaintTagged(benchmark::State& state)
{
    HdTagged t;
    const std::vector<std::string> rows = hdTaggedRows(100);
    const caption::RowGeometry g{kHdRows, kHdSpacing, kHdStep, 0, false};
    const bool carry = caption::endsWithTagMark(hdTaggedLine(100 - kHdRows - 1));
    runRepaint(state, [&](ui::Bitmap& frame) {
        caption::fillFrame(frame, ui::clBlack);
        caption::drawTaggedRows(frame, g, rows, 100, carry, t.settings, t.state);
    });
}
BENCHMARK(BM_HdRepaintTagged)->Unit(benchmark::kMicrosecond);

void BM_HdRepaintTaggedCached(benchmark::State& state)
{
    HdTagged t;
    const std::vector<std::string> rows = hdTaggedRows(100);
    const caption::RowGeometry g{kHdRows, kHdSpacing, kHdStep, 0, false};
    const bool carry = caption::endsWithTagMark(hdTaggedLine(100 - kHdRows - 1));
    caption::TaggedFrameCache cache;
    runRepaint(state, [&](ui::Bitmap& frame) {
        cache.compose(frame, g, rows, 100, carry, t.settings, t.state, ui::clBlack);
    });
    state.counters["renders"] = static_cast<double>(cache.renders() + cache.updates());
}
BENCHMARK(BM_HdRepaintTaggedCached)->Unit(benchmark::kMicrosecond);

// The baseline itself, timed as the frames above are: near 1 when the run
// is steady.
void BM_HdFillAndCopy(benchmark::State& state)
{
    ui::Bitmap frame(kHdWidth, kHdHeight), shown(kHdWidth, kHdHeight);
    fillAndCopy(frame, shown);
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        total += testing::timed([&] { fillAndCopy(frame, shown); });
        ++frames;
        benchmark::DoNotOptimize(shown.image().constBits());
    }
    testing::reportRatios(state, total, frames, kHdWidth, kHdHeight);
}
BENCHMARK(BM_HdFillAndCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QGuiApplication>(argc, argv); }
