// The slide editor's page drawing on a full-HD screen: RenderPage of the
// full-HD sample page (a JPEG background stretched over the preview, 28
// text lines with an edge of 2, a line turned by 45 degrees, one in vertical
// writing) drawn on the preview and copied, scaled, into the display
// monitor, against one plain fill and copy of a 1920 x 1080 bitmap measured
// in the same run (frame_timing.h). The engine alone on the same preview is
// timed in the same loop (the Time column holds both), so that what the
// monitor copy adds is read as a share of it ("monitor_share", in CPU time
// "cpu_monitor_share"; at most 0.25). Then a pre-roll of 1000 KB
// loaded through "スライド前ロール読込", its first page shown and the index
// built: within 2 s ("slowest_s").
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/program_files.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"
#include "slide_page_sample.h"
#include "slide_pre_roll_text.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using testing::kHdHeight;
using testing::kHdWidth;

// One slide editor on a full-HD screen, started in virtual time and kept to
// the end of the run, its guide switch off (no notice piles up in the
// scripted dialogs).
struct EditorWorld : testing::FakeServices {
    testing::Lan lan;
    testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    EditorWorld()
    {
        screens.list = {app::ScreenGeometry{0, 0, kHdWidth, kHdHeight, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        e().CheckBox23->setChecked(false);
    }
    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    slide_editor::Tvesk2e& p() const { return program->previewWindow(); }
};

EditorWorld& world()
{
    static EditorWorld* w = new EditorWorld();
    return *w;
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

void BM_EditorRenderPage(benchmark::State& state)
{
    EditorWorld& w = world();
    testing::writeJpeg(sys::programFile(w.folderPath(), text::sj("背景.jpg")).string(), 1280, 720);
    const testing::SamplePage page = testing::hdSamplePage(",0,0,1920,1080");
    slide_editor::TF_slide_editer& e = w.e();
    e.Edit7->setText(page.pageLine);
    e.RichEdit1->setText(joinedLines(page.records));
    // Once first: the fonts and the decoders get ready, the preview takes
    // its full-HD size.
    e.RenderPage();
    if (w.p().Width() != kHdWidth || w.p().Height() != kHdHeight) {
        state.SkipWithError("the preview did not take the page's size");
        return;
    }
    const std::string pageLine = e.Edit7->Text();
    testing::FrameTime render, engine;
    long frames = 0;
    for (auto _ : state) {
        render += testing::timed([&] { e.RenderPage(); });
        // The engine alone, on the same preview and page.
        engine += testing::timed([&] {
            e.engine().ApplyPageLine(pageLine);
            e.engine().DrawPageLines(e.RichEdit1->lines());
        });
        ++frames;
    }
    testing::reportRatios(state, render, frames, kHdWidth, kHdHeight);
    const testing::FrameTime base = testing::fillCopyBaseline(kHdWidth, kHdHeight);
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["engine_vs_fill_copy"] = engine.wall / n / base.wall;
    state.counters["cpu_engine_vs_fill_copy"] = engine.cpu / n / base.cpu;
    state.counters["render_ms"] = render.wall / n * 1000;
    state.counters["engine_ms"] = engine.wall / n * 1000;
    state.counters["monitor_share"] = (render.wall - engine.wall) / engine.wall;
    state.counters["cpu_monitor_share"] = (render.cpu - engine.cpu) / engine.cpu;
}
BENCHMARK(BM_EditorRenderPage)->Unit(benchmark::kMillisecond);

// The yardstick itself, timed as the page is: near 1.
void BM_HdFillAndCopy(benchmark::State& state) { testing::timeFillAndCopy(state, kHdWidth, kHdHeight); }
BENCHMARK(BM_HdFillAndCopy)->Unit(benchmark::kMicrosecond);

void BM_EditorPreRollLoad(benchmark::State& state)
{
    EditorWorld& w = world();
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    const std::string name = "pre" + std::to_string(bytes) + ".sl1";
    {
        std::ofstream out(w.folderPath() / name, std::ios::binary);
        out << testing::preRollOf(bytes);
    }
    const std::filesystem::path file = w.folderPath() / name;
    double slowest = 0;
    for (auto _ : state) {
        w.dialogs.fileAnswers = {file};
        const testing::FrameTime t = testing::timed([&] { w.e().Button3->Click(); });
        slowest = std::max(slowest, t.wall);
    }
    if (w.e().Label2->Caption() != "1" || w.e().RichEdit3->lineCount() < 2)
        state.SkipWithError("the pre-roll was not shown and indexed");
    state.counters["slowest_s"] = slowest;
    state.counters["buffer_lines"] = w.e().RichEdit2->lineCount();
    state.counters["index_lines"] = w.e().RichEdit3->lineCount();
}
BENCHMARK(BM_EditorPreRollLoad)->Arg(1000 * 1024)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
