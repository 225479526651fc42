// The caret index of a 1 MB caret pre-roll (about 3000 pages) built as the
// editor builds it, on Qt's own loop: a line a step with the message loop
// running and the window repainted at most every 40 ms, the title of each
// page read from the box. Against the pure rule over the same lines in the
// same run (which lines open a page, their titles, the index lines), in CPU
// time; within 10 times that ("index_vs_rule").
#include "slide-editor/caret/caret_pre_roll.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_index.h"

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

constexpr std::size_t kBytes = 1000 * 1024;

std::string caretPreRollOf(std::size_t bytes)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    for (int page = 0; size < bytes; ++page) {
        const int s = page * 7;
        char time[32];
        std::snprintf(time, sizeof time, "/,%02d:%02d:%02d:%03d", 10 + s / 3600 % 10, s / 60 % 60, s % 60, page % 1000);
        std::vector<std::string> p{time, text::sj("^今日[きょう]は、よい^天気[てんき]です。頁") + std::to_string(page) + ",3",
                                   text::sj("<-★メモの行"), text::sj("字幕の前ロールを読み上げます。,5"),
                                   text::sj("ふりがな,ルビ"), "",
                                   text::sj("次の行は^記号[きごう]の色です。,7"),
                                   text::sj("さらに一行、字幕の前ロールを続けます。"),
                                   text::sj("最後の行にも^漢字[かんじ]があります。")};
        for (std::string& l : p) {
            size += l.size() + 2;
            lines.push_back(std::move(l));
        }
    }
    return slides::slideFileText(lines);
}

// One slide editor on Qt's loop, its start-up run to the end, the guide
// switch off.
struct CaretWorld : testing::FakeServices {
    testing::Lan lan;
    testing::FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    sys::QtScheduler loop;
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;
    std::string bytes = caretPreRollOf(kBytes);

    CaretWorld()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1920, 1080, 96}};
        app::Services s{loop, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        e().CheckBox23->setChecked(false);
        std::ofstream out(caretFile(), std::ios::binary);
        out << bytes;
    }
    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    std::filesystem::path caretFile() const { return folderPath() / "caret.txt"; }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    void load()
    {
        dialogs.fileAnswers = {caretFile()};
        e().Button63Click();
    }
};

CaretWorld& world()
{
    static CaretWorld* w = new CaretWorld();
    return *w;
}

// The pure rule over the lines, in CPU seconds.
double ruleSeconds(const std::vector<std::string>& lines)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const testing::FrameTime t = testing::timed([&] {
            std::vector<std::string> index;
            int page = 0;
            for (std::size_t n = 0; n < lines.size(); ++n)
                if (slide_editor::caret::opensIndexPage(lines[n]))
                    index.push_back(slides::slideIndexLine(static_cast<int>(n), ++page,
                                                           slide_editor::caret::caretPageTitle(lines, n), true));
            index.push_back(slides::slideIndexClosingLine(static_cast<int>(lines.size())));
            benchmark::DoNotOptimize(index);
        });
        best = std::min(best, t.cpu);
    }
    return best;
}

void BM_CaretIndex(benchmark::State& state)
{
    CaretWorld& w = world();
    if (w.e().RichEdit7->lineCount() < 1000)
        w.load();
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        const testing::FrameTime t = testing::timed([&] { w.e().BuildCaretIndex(); });
        slowest = std::max(slowest, t.wall);
        slowestCpu = std::max(slowestCpu, t.cpu);
    }
    const std::vector<std::string> lines = w.e().RichEdit7->lines();
    if (lines.size() < 1000)
        state.SkipWithError("the caret pre-roll was not loaded");
    state.counters["slowest_s"] = slowest;
    state.counters["index_vs_rule"] = slowestCpu / ruleSeconds(lines);
    state.counters["pages"] = static_cast<double>(w.e().RichEdit8->lineCount() - 1);
}
BENCHMARK(BM_CaretIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
