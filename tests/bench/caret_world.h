/*
 * Runs one slide editor on real time and gives it a large caret file to load. caretPreRollOf()
 * makes the text; the CaretWorld constructor starts the program, lets it settle and writes the
 * file; load() then opens that file through the editor's own button. world() hands out one shared
 * instance, so whatever one bench leaves in the editor is there for the next.
 */
#pragma once
// The slide editor on Qt's loop for its caret benches: a caret pre-roll of
// 1 MB (about 3000 pages, ruby, symbols, comments and page times) in the
// program folder, the start-up run to the end and the guide switch off.
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::bench {


inline constexpr std::size_t kBytes = 1000 * 1024;

inline std::string caretPreRollOf(std::size_t bytes)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    // Whole pages are added until the count reaches bytes, so it overshoots by less than one page.
    for (int page = 0; size < bytes; ++page) {
        const int s = page * 7;
        char time[32];
        // Each page is 7 seconds after the last, the hour kept within 10 to 19: page 600 is 4200
        // seconds in and gives "/,11:10:00:600".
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
        // QtScheduler follows real time, so the start-up timers need these 2.5 seconds to pass
        // while events are processed.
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

inline CaretWorld& world()
{
    // Never deleted, so no window is torn down after the Qt application has gone; the first call
    // needs that application to exist.
    static CaretWorld* w = new CaretWorld();
    return *w;
}

} // namespace mirelo::bench
