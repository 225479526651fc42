// The template pre-roll's line numbers: "追加" on a roll of 9999 lines
// (a line at a time, pending events run after each, the caret scrolled to
// it) against one pass that copies the same lines with their numbers into
// a new text, in the same run; and "削除" of them again.
#include "pre_roll_world.h"

#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "../fixtures/fake_services.h"

#include <QTemporaryDir>

#include <memory>

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;
using mirelo::testing::preRollWorld;
using mirelo::testing::secondsSince;

// Every line, the last one too, ends in "\r\n"; numberedCopy relies on that to find where each
// line stops.
std::string rollOf(int lines)
{
    std::string out;
    for (int i = 0; i < lines; ++i)
        out += "line " + std::to_string(i) + text::sj(" テンプレートの一行") + "\r\n";
    return out;
}

// The same lines numbered in one pass over the text.
std::string numberedCopy(const std::string& roll)
{
    std::string out;
    // Room is taken up front so that the yardstick pass spends little of its time on growing the
    // string.
    out.reserve(roll.size() + 6 * 10000);
    int n = 1;
    // Each round copies one line with its line end and moves to the next. For "ab\r\ncd\r\n" the
    // first end is 2, so four bytes are copied and at becomes 4; then end is 6 and at becomes 8,
    // the size, which stops the loop. The text must end in "\r\n", since the result of find is
    // used unchecked.
    for (std::size_t at = 0; at < roll.size();) {
        const std::size_t end = roll.find("\r\n", at);
        out += input::roll::lineNumberPrefix(n++);
        out.append(roll, at, end + 2 - at);
        at = end + 2;
    }
    return out;
}

void BM_LineNumbersOn9999Lines(benchmark::State& state)
{
    mirelo::testing::PreRollWorld& w = preRollWorld();
    w.f().RadioButton6->setChecked(true);
    ui::RichEdit& roll = *w.f().RichEdit1;
    const std::string text = rollOf(9999);
    double adding = 0, removing = 0, copying = 0;
    for (auto _ : state) {
        // Untimed, so that every iteration numbers the same plain roll.
        roll.setText(text);
        auto start = Clock::now();
        w.f().Button97Click();
        const double s = secondsSince(start);
        // Only the adding counts as the benchmark's own time; the copy and the removal go into
        // sums of their own, reported as counters.
        state.SetIterationTime(s);
        adding += s;
        start = Clock::now();
        const std::string copy = numberedCopy(text);
        copying += secondsSince(start);
        // The numbered roll must match the one-pass copy byte for byte, or the two times would not
        // be for the same result.
        if (roll.Text() != copy)
            std::abort();
        start = Clock::now();
        w.f().Button104Click();
        removing += secondsSince(start);
        // Removing must give back the exact starting text.
        if (roll.Text() != text)
            std::abort();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_add_9999"] = adding / n * 1e3;
    state.counters["ms_remove_9999"] = removing / n * 1e3;
    state.counters["ms_one_pass_copy"] = copying / n * 1e3;
    // Both sums cover the same iterations, so their ratio is also the ratio of the means.
    state.counters["add_vs_copy"] = adding / copying;
}
BENCHMARK(BM_LineNumbersOn9999Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The slide editor's source text: the same shared numbering, its guide
// messages off.
struct EditorWorld : mirelo::testing::FakeServices {
    // Declared before pc, which is built on it; members are constructed in this order.
    mirelo::testing::Lan lan;
    mirelo::testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;
    EditorWorld()
    {
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        // The start-up work due in this stretch of simulated time runs before the switch below is
        // cleared.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        program->editorWindow().CheckBox23->setChecked(false);
    }
};

void BM_EditorLineNumbersOn9999Lines(benchmark::State& state)
{
    // Built on the first call, when the application object exists, and never deleted, so its
    // widgets are not torn down after that object at exit.
    static EditorWorld* w = new EditorWorld();
    slide_editor::TF_slide_editer& e = w->program->editorWindow();
    ui::RichEdit& source = *e.RichEdit9;
    const std::string text = rollOf(9999);
    double adding = 0, copying = 0;
    for (auto _ : state) {
        source.setText(text);
        auto start = Clock::now();
        e.Button97Click();
        const double s = secondsSince(start);
        state.SetIterationTime(s);
        adding += s;
        start = Clock::now();
        const std::string copy = numberedCopy(text);
        copying += secondsSince(start);
        if (source.Text() != copy)
            std::abort();
        // Untimed here: the removal only has to restore the text.
        e.Button104Click();
        if (source.Text() != text)
            std::abort();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_add_9999"] = adding / n * 1e3;
    state.counters["ms_one_pass_copy"] = copying / n * 1e3;
    state.counters["add_vs_copy"] = adding / copying;
}
BENCHMARK(BM_EditorLineNumbersOn9999Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
