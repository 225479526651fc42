// One keystroke in the slide editor's edit box on a caret page of 50 lines,
// as the user types: the page converted through both stages and drawn on
// the preview (the store is not part of a keystroke). Timed against both
// conversion stages of the same page alone in the same run
// ("vs_convert"), with the time of one key ("key_ms"): within 4 times
// that and below one frame (16 ms), in a caret pre-roll of one page and in
// one of 3000 pages alike (the keystroke does not grow with the file).
#include "slide-editor/caret/caret_pre_roll.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kPageLines = 50;

std::vector<std::string> pageOf(int number)
{
    std::vector<std::string> page{"/,00:00:0" + std::to_string(number % 10) + ":000"};
    for (int i = 0; i < kPageLines; ++i)
        page.push_back(text::sj("^今日[きょう]は、字幕の前ロールを読み上げます。") + std::to_string(i) + ",3");
    return page;
}

// One slide editor started in virtual time, its guide switch off, with a
// caret pre-roll of this many pages loaded: page 1 in the edit box.
struct EditorWorld : testing::FakeServices {
    testing::Lan lan;
    testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    explicit EditorWorld(int pages)
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        const std::filesystem::path dir(folder.path().toStdString());
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, dir};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        e().CheckBox23->setChecked(false);
        std::vector<std::string> lines;
        for (int p = 0; p < pages; ++p)
            for (std::string& l : pageOf(p))
                lines.push_back(std::move(l));
        std::ofstream(dir / "c.txt", std::ios::binary) << slides::slideFileText(lines);
        dialogs.fileAnswers.push_back(dir / "c.txt");
        e().Button63Click();
        e().RichEdit4Enter();
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
};

void BM_CaretEditKey(benchmark::State& state)
{
    static EditorWorld* worlds[2] = {nullptr, nullptr};
    const int pages = static_cast<int>(state.range(0));
    EditorWorld*& w = worlds[pages > 1 ? 1 : 0];
    if (!w)
        w = new EditorWorld(pages);
    slide_editor::TF_slide_editer& e = w->e();
    ui::RichEdit& box = *e.RichEdit4;
    // The page alone through both stages, as the yardstick.
    const std::vector<std::string> page = pageOf(0);
    const slide_editor::caret::CaretConversionRules rules = e.caretConversionRules();
    double baseline = 1e9;
    for (int i = 0; i < 5; ++i)
        baseline = std::min(baseline, testing::timed([&] {
                                          benchmark::DoNotOptimize(slide_editor::caret::convertCaretToSlide(page, rules));
                                      }).cpu);
    testing::FrameTime total;
    long keys = 0;
    for (auto _ : state) {
        box.setSelStart(static_cast<int>(box.Text().size()));
        total += testing::timed([&] { box.typeText("a"); });
        ++keys;
    }
    if (box.lineCount() < kPageLines || e.RichEdit1->lineCount() < kPageLines)
        state.SkipWithError("the page was not shown");
    const double n = static_cast<double>(keys > 0 ? keys : 1);
    state.counters["key_ms"] = total.wall / n * 1000;
    state.counters["vs_convert"] = total.cpu / n / baseline;
    state.counters["caret_lines"] = e.RichEdit7->lineCount();
}
BENCHMARK(BM_CaretEditKey)->Arg(1)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
