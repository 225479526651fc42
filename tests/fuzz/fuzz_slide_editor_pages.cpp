// The slide editor's pages from a ".sl1" file edited by hand: one editor,
// started once on a small screen with its guide messages off, reads each
// input (after its first two bytes) through "スライド前ロール読込", then
// runs a script of five steps from those two bytes (three bits each): next
// and previous page, store, a commit on the format page, "表示", "消去",
// the templates from the shown page and the templates applied to it. The
// program folder holds a bitmap, a JPEG, a picture too large and a video.
// No crash, no hang: the preview's canvas and the monitor keep their size,
// the preview window stays on the screen, the shown page lies inside the
// buffer, and the buffer grows by no more than the steps can add.
#include "fuzz_application.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/canvas/file_error.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_slide_editor_pages: %s\n", what);
    std::abort();
}

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
// Enough for pages of every field form, few enough lines for a quick run.
constexpr std::size_t kMostInputBytes = 3000;
constexpr int kSteps = 5;

struct World : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    World()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        const std::filesystem::path f = folder.path().toStdString();
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(QString::fromStdString((f / "a.bmp").string()), "BMP");
        img.save(QString::fromStdString((f / "b.jpg").string()), "JPEG");
        std::ofstream(f / "v.avi", std::ios::binary) << "RIFF....AVI LIST";
        // A bitmap whose header claims 16000 x 16000.
        std::string big = "BM";
        const auto put = [&big](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                big.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        put(118, 4), put(0, 4), put(54, 4), put(40, 4), put(16000, 4), put(16000, 4), put(1, 2), put(24, 2);
        for (int i = 0; i < 6; ++i)
            put(0, 4);
        big.append(64, '\x7f');
        std::ofstream(f / "big.bmp", std::ios::binary) << big;

        screens.list = {app::ScreenGeometry{0, 0, kScreenWidth, kScreenHeight, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, f};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        if (!program->start())
            fail("the editor did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        if (!program->previewWindow().StartupDone)
            fail("the editor did not finish its start-up");
        e().CheckBox23->setChecked(false);
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    slide_editor::Tvesk2e& p() const { return program->previewWindow(); }
    std::filesystem::path file() const { return std::filesystem::path(folder.path().toStdString()) / "p.sl1"; }
};

void checkBounds(const World& w, int mostLines)
{
    const slide_editor::TF_slide_editer& e = w.e();
    const slide_editor::Tvesk2e& p = w.p();
    const ui::Bitmap& canvas = p.Image2->Picture();
    if (canvas.Width() != kScreenWidth + 20 || canvas.Height() != kScreenHeight + 20)
        fail("the preview's canvas changed its size");
    const ui::Bitmap& monitor = e.Image1->Picture();
    if (monitor.Width() != kScreenWidth + 20 || monitor.Height() != kScreenHeight + 20)
        fail("the monitor changed its size");
    // The preview starts at 640 by 480 whatever the screen; a page moves it
    // only within the screen.
    if (p.Width() < 0 || p.Width() > 640 || p.Height() < 0 || p.Height() > 480 || p.Left() < -kScreenWidth ||
        p.Left() > kScreenWidth || p.Top() < -kScreenHeight || p.Top() > kScreenHeight)
        fail("the preview left the screen");
    const int lines = e.RichEdit2->lineCount();
    if (e.PageStart < 0 || e.PageStart > e.PageEnd || e.PageEnd > lines)
        fail("the shown page lies outside the buffer");
    if (lines > mostLines)
        fail("the buffer grew beyond what the steps add");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x1c\x53", 2) + text::sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,\r\n,,20,,,c,c,,,,\r\n"),
        std::string("\x88\x6a", 2) +
            text::sj("-表紙,255,a.bmp,0,0,640,480,v.avi,play,10,20,240,320,00:01:02:003,,,\r\n"
                     "＊-5度,r1.5,r2,18,clBlack,c,c,45,,,\r\nb.jpg,o30,o-20,,255,,,,640,480,\r\n"
                     "縁,10,10,36,16777215,0,3,j,,,ＭＳ 明朝\r\n-2,stay,同じ,,,,,v.avi,pause,,,,,,,,\r\n"
                     "x,c,c,,,,,,,,\r\nr,o0,o-20,18,,c,c,,,,\r\n-3,,big.bmp,,,,,,stop,,,,,,,,\r\n"
                     "big.bmp,1,1,,,,,,10,10,\r\n-4,,,,,,,,,,,,,\r\n"),
        std::string("\xff\xff", 2) +
            "-,,,2000000000,-2000000000,2000000000,2000000000,,,,,,,,,,\r\nx,r1e300,o-1e300,1000,,0,1000,"
            "2147483647,,,\r\nx,2147483647,-2147483648,-5,,,,,,,\r\nb.jpg,0,0,,,,,,2000000000,2000000000,\r\n",
        std::string("\x24\x92", 2) + "a,20,20,,,,,,,,\r\n-,clWhite,../a.bmp,,,,,/v.avi,prev,,,,,,,,\r\nx,q,,,,,,,,,\r\n-\r\n",
        std::string("\x00\x00", 2),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned script = data[0] | (static_cast<unsigned>(data[1]) << 8);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2,
                                 std::min(size - 2, kMostInputBytes));
    World& w = fuzzWorld<World>();
    slide_editor::TF_slide_editer& e = w.e();

    {
        std::ofstream out(w.file(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    w.dialogs.fileAnswers.push_back(w.file());
    // Each step as the program runs a handler: a number that is no number
    // or a picture that cannot be decoded stops it with its message.
    const auto run = [&](auto&& step) {
        try {
            step();
        } catch (const text::ConvertError&) {
        } catch (const ui::FileError&) {
        }
    };
    run([&] { e.Button3Click(); });
    const int loaded = e.RichEdit2->lineCount();
    // A step adds at most one page line and the eight sample lines.
    const int mostLines = loaded + kSteps * 9 + 10;
    checkBounds(w, mostLines);
    for (int i = 0; i < kSteps; ++i) {
        switch ((script >> (3 * i)) & 7) {
        case 0: run([&] { e.Button106Click(); }); break;
        case 1: run([&] { e.Button107Click(); }); break;
        case 2: run([&] { e.StorePage(); }); break;
        case 3:
            run([&] {
                e.PageControl1->setActivePage(e.TabSheet2);
                e.FormatEdited = true;
                e.CommitPageEdits();
            });
            break;
        case 4: run([&] { e.Button1Click(); }); break;
        case 5: run([&] { e.Button2Click(); }); break;
        case 6: run([&] { e.Button54Click(); }); break;
        default: run([&] { e.Button16Click(); }); break;
        }
        checkBounds(w, mostLines);
    }
    // What an input asked is not kept for the next one.
    e.PageControl1->setActivePage(e.TabSheet1);
    w.dialogs.clear();
    w.dialogs.fileAnswers.clear();
    w.player.calls.clear();
    return 0;
}
