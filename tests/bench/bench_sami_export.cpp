// "SAMI形式保存" over a caret pre-roll of 1 MB (about 3000 pages, ruby,
// symbols, comments and page times) through the window on Qt's own loop,
// so that every pass between lines is a real processEvents with its
// coalesced repaint, against the pure writer (samiLines) over the same
// lines in the same run, in CPU time. The export must stay within 10 times
// that ("export_vs_writer") and below 2 s ("slowest_s").
#include "slide-editor/caret/sami.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "frame_timing.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

// Generates a caret text of this size, saves it in a temporary folder and opens it in a slide
// editor that runs on fake services and a simulated network, but on the real Qt scheduler. That
// happens once; each iteration then queues a save path and times one click of the export button.
// Afterwards the last saved file is read back, and the slowest export is divided by the writer's
// time for the same generated lines.
constexpr std::size_t kBytes = 1000 * 1024;

std::vector<std::string> caretLinesOf(std::size_t bytes)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    // The size is checked only between pages, so the last page is always whole and the text may
    // run slightly over the limit.
    for (int page = 0; size < bytes; ++page) {
        const int s = page * 7;
        char time[32];
        // Pages are 7 seconds apart from 10:00:00, with the page number as milliseconds: page 600
        // gives s = 4200 and "/,11:10:00:600".
        std::snprintf(time, sizeof time, "/,%02d:%02d:%02d:%03d", 10 + s / 3600 % 10, s / 60 % 60, s % 60, page % 1000);
        std::vector<std::string> p{time, text::sj("^今日[きょう]は、よい^天気[てんき]です。頁") + std::to_string(page) + ",3",
                                   text::sj("<-★メモの行"), text::sj("字幕の前ロールを読み上げます。,5"),
                                   text::sj("ふりがな,ルビ"), "",
                                   text::sj("次の行は^記号[きごう]の色です。,7"),
                                   text::sj("さらに一行、字幕の前ロールを続けます。"),
                                   text::sj("最後の行にも^漢字[かんじ]があります。 a<b & c")};
        for (std::string& l : p) {
            // The 2 stands for the line end each line gets in a file.
            size += l.size() + 2;
            lines.push_back(std::move(l));
        }
    }
    return lines;
}

struct SamiWorld : testing::FakeServices {
    testing::Lan lan;
    testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    sys::QtScheduler loop;
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;
    std::vector<std::string> lines = caretLinesOf(kBytes);

    SamiWorld()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1920, 1080, 96}};
        app::Services s{loop, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        QElapsedTimer t;
        t.start();
        // Real time has to pass here with events being processed, as timers on the Qt scheduler
        // come due only while its loop runs.
        while (t.elapsed() < 2500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        e().CheckBox23->setChecked(false);
        std::ofstream out(folderPath() / "caret.txt", std::ios::binary);
        out << slides::slideFileText(lines);
        // Closed before the click, so that the buffered end of the text is on disk when the window
        // reads it.
        out.close();
        dialogs.fileAnswers = {folderPath() / "caret.txt"};
        e().Button63Click();
    }
    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
};

SamiWorld& world()
{
    // Built on first use, after main has started, and never deleted, so no window is torn down at
    // exit.
    static SamiWorld* w = new SamiWorld();
    return *w;
}

double writerSeconds(const std::vector<std::string>& lines)
{
    std::vector<std::string> captions;
    // Comment lines are dropped before the timing, so the writer gets 8 of each page's 9 lines.
    for (const std::string& l : lines)
        if (!l.starts_with("$") && !l.starts_with("<-"))
            captions.push_back(l);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const testing::FrameTime t = testing::timed([&] {
            benchmark::DoNotOptimize(slide_editor::caret::samiLines(captions).lines.size());
        });
        // The fastest of five rounds keeps a disturbed round from inflating the divisor and
        // flattering the export's ratio.
        best = std::min(best, t.cpu);
    }
    return best;
}

void BM_SamiExport(benchmark::State& state)
{
    SamiWorld& w = world();
    const std::filesystem::path target = w.folderPath() / "out.smi";
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        w.dialogs.saveAnswers = {target};
        const testing::FrameTime t = testing::timed([&] { w.e().Button105Click(); });
        // The two maxima are kept apart and may come from different iterations.
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    const slides::SlideFileRead saved = slides::readSlideFile(target);
    // Each page has 9 lines, so a complete export lies well above this floor of 21000; an
    // unreadable or badly shortened file marks the benchmark as failed.
    if (!saved.ok() || saved.lines.size() < 3000 * 7)
        state.SkipWithError("the SAMI file was not written");
    state.counters["slowest_s"] = slowest;
    state.counters["export_vs_writer"] = slowestCpu / writerSeconds(w.lines);
    state.counters["sami_lines"] = static_cast<double>(saved.lines.size());
}
BENCHMARK(BM_SamiExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
