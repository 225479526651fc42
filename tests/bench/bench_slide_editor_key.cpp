// A key let go in the slide editor's line text box, as the user types a
// line: the edit line composed again, the page line applied, the preview
// filled with the erase colour in force, the page drawn on the 640 x 480
// preview with its copy on the editor's monitor, and the picture preview
// shown. The page has ten text lines with an edge. Timed against one plain
// fill and copy of the same preview bitmap in the same run ("vs_fill_copy",
// see frame_timing.h), with the time of one key ("key_ms"); it must stay
// well below the interval between two keystrokes.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// One slide editor on a 640 x 480 screen, started in virtual time, its
// guide switch off, with the ten-line page shown on the format tab and its
// line 5 the edit line.
struct EditorWorld : testing::FakeServices {
    testing::Lan lan;
    testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    EditorWorld()
    {
        screens.list = {app::ScreenGeometry{0, 0, kWidth, kHeight, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        std::filesystem::path(folder.path().toStdString())};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        slide_editor::TF_slide_editer& w = e();
        w.CheckBox23->setChecked(false);

        std::vector<std::string> lines = {text::sj("-ベンチ,clWhite,,0,0,640,480,,,,,,,,,,")};
        const std::string line = text::sj("スライドの一行がここに入ります。");
        lines.push_back(line + ",20,20,28,255,0,2,,,," + text::sj("ＭＳ Ｐゴシック"));
        for (int i = 1; i < 10; ++i)
            lines.push_back(line + std::to_string(i) + ",,r1,,,c,c,,,,");
        w.PageControl1->setActivePage(w.TabSheet2);
        w.FormatEdited = false;
        w.RichEdit2->setText(slides::slideFileText(lines));
        w.PageStart = 0;
        w.PageEnd = 0;
        w.Label2->setCaption("0");
        w.ShowNextPage();
        w.FormatEdited = false;
        w.Edit1->setText("5");
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    slide_editor::Tvesk2e& p() const { return program->previewWindow(); }
};

EditorWorld& world()
{
    static EditorWorld* w = new EditorWorld();
    return *w;
}

void BM_EditorTextBoxKeyUp(benchmark::State& state)
{
    EditorWorld& w = world();
    slide_editor::TF_slide_editer& e = w.e();
    // Once first: the fonts get ready.
    e.Edit5->OnKeyUp('A');
    testing::FrameTime total;
    long frames = 0;
    for (auto _ : state) {
        e.Edit5->setText(e.Edit5->Text().size() > 80 ? std::string("a") : e.Edit5->Text() + "a");
        total += testing::timed([&] { e.Edit5->OnKeyUp('A'); });
        ++frames;
    }
    if (e.RichEdit1->lineCount() != 10 || e.Edit1->Text() != "5")
        state.SkipWithError("the page was not loaded");
    const ui::Bitmap& preview = w.p().Image2->Picture();
    testing::reportRatios(state, total, frames, preview.Width(), preview.Height());
    state.counters["key_ms"] = total.wall / static_cast<double>(frames > 0 ? frames : 1) * 1000;
}
BENCHMARK(BM_EditorTextBoxKeyUp)->Unit(benchmark::kMillisecond);

// The yardstick itself on a bitmap of the preview's size: near 1.
void BM_PreviewFillAndCopy(benchmark::State& state)
{
    const ui::Bitmap& preview = world().p().Image2->Picture();
    testing::timeFillAndCopy(state, preview.Width(), preview.Height());
}
BENCHMARK(BM_PreviewFillAndCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
