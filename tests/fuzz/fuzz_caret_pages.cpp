// Caret pages edited by hand: one editor, started once with its guide
// messages off, loads each input (after its first four bytes) as a caret
// pre-roll through "（１）ｷｬﾚｯﾄ形式・読込", then runs eight steps chosen by
// those bytes: F1, Down and Up in the caret index, a click on an index
// line, a line of the index forged (as a stale index may read), text typed
// into the edit box (a "/" line among it), "ページ結合", "次に頁挿入",
// "ﾛｰﾙ初期化" and the markup keys over a selection. The markup edits also
// run alone over the input with a selection from it. No crash, no hang;
// after every step the shown page lies inside the caret pre-roll, and a
// markup edit stays inside its text.
#include "fuzz_application.h"

#include "slide-editor/caret/caret_markup.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/canvas/file_error.h"
#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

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
    std::fprintf(stderr, "fuzz_caret_pages: %s\n", what);
    std::abort();
}

constexpr std::size_t kMostInputBytes = 3000;
constexpr int kSteps = 8;

struct World : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    World()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{
            lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        if (!program->start())
            fail("the editor did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        e().CheckBox23->setChecked(false);
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    std::filesystem::path file() const { return std::filesystem::path(folder.path().toStdString()) / "c.txt"; }
};

void checkShownPage(const slide_editor::TF_slide_editer& e)
{
    if (e.ShownPageStart < 0 || e.ShownPageStart > e.ShownPageEnd || e.ShownPageEnd > e.RichEdit7->lineCount())
        fail("the shown page lies outside the caret pre-roll");
}

void checkMarkup(std::string_view text, int start, int length)
{
    using namespace slide_editor::caret;
    const int size = static_cast<int>(text.size());
    const auto inside = [&](const MarkupEdit& m) {
        const int after = size - m.length + static_cast<int>(m.text.size());
        if (m.at < 0 || m.length < 0 || m.at + m.length > size || m.caret < 0 || m.caret > after)
            fail("a markup edit reaches outside its text");
    };
    const RubyWrapEdit wrap = wrapRuby(text, start, length);
    if (wrap.result == RubyWrap::Wrapped)
        inside(wrap.edit);
    inside(appendRubyMark(text, start));
    inside(prependCommentMark(text, start));
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x10\x32\x54\x76", 4) + text::sj("/\r\n一頁目\r\n/,00:00:02:000\r\n二頁目\r\n/\r\n三頁目\r\n"),
        std::string("\x98\xba\xdc\xfe", 4) + text::sj("前書き\r\n/x\r\n^今日[きょう]は,3\r\n<-メモ\r\n$設定\r\n/\r\n"),
        std::string("\x44\x44\x44\x44", 4) + "/\r\n/\r\n/\r\n",
        std::string("\x00\x00\x00\x00", 4),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    std::uint32_t script = 0;
    for (int i = 0; i < 4; ++i)
        script |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, std::min(size - 4, kMostInputBytes));
    const int n = static_cast<int>(bytes.size());
    checkMarkup(bytes, static_cast<int>(script % (n + 3)) - 1, static_cast<int>((script >> 8) % (n + 3)) - 1);

    World& w = fuzzWorld<World>();
    slide_editor::TF_slide_editer& e = w.e();
    {
        std::ofstream out(w.file(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    w.dialogs.fileAnswers.push_back(w.file());
    // Each step as the program runs a handler: a number that is no number
    // stops it with its message.
    const auto run = [&](auto&& step) {
        try {
            step();
        } catch (const text::ConvertError&) {
        } catch (const ui::FileError&) {
        }
    };
    run([&] { e.Button63Click(); });
    checkShownPage(e);
    // Pieces of the input stand for what is typed or forged.
    const auto piece = [&](int i) {
        const int from = n == 0 ? 0 : static_cast<int>((script >> i) % static_cast<std::uint32_t>(n));
        return std::string(bytes.substr(static_cast<std::size_t>(from), 40));
    };
    for (int i = 0; i < kSteps; ++i) {
        const unsigned step = (script >> (4 * i)) & 15;
        run([&] {
            int key = 0;
            switch (step) {
            case 0:
                key = ui::kVkF1;
                e.RichEdit8KeyDown(key, {});
                break;
            case 1:
                key = ui::kVkDown;
                e.RichEdit8KeyDown(key, {});
                break;
            case 2:
                key = ui::kVkUp;
                e.RichEdit8KeyDown(key, {});
                break;
            case 3:
                e.RichEdit8->setSelStart(static_cast<int>(script % 97));
                e.RichEdit8MouseDown();
                break;
            case 4:
                if (e.RichEdit8->lineCount() > 0)
                    e.RichEdit8->setLine(
                        static_cast<int>(script % static_cast<std::uint32_t>(e.RichEdit8->lineCount())), piece(i));
                break;
            case 5:
                e.RichEdit4Enter();
                e.RichEdit4->setSelStart(static_cast<int>(script % 61));
                e.RichEdit4->typeText(piece(i));
                break;
            case 6:
                e.RichEdit4Enter();
                e.RichEdit4->setSelStart(static_cast<int>(e.RichEdit4->Text().size()));
                e.RichEdit4->typeText("\r\n/\r\n" + piece(i));
                break;
            case 7: e.Button100Click(); break;
            case 8: e.Button87Click(); break;
            case 9: e.Button4Click(); break;
            case 10: e.RichEdit4Exit(); break;
            default:
                e.RichEdit4Enter();
                e.RichEdit4->setSelStart(static_cast<int>(script % 53));
                e.RichEdit4->setSelLength(static_cast<int>((script >> 5) % 300));
                key = ui::kVkF2 + static_cast<int>(step % 3);
                e.RichEdit4KeyDown(key, {});
                break;
            }
        });
        checkShownPage(e);
    }
    e.RichEdit4Exit();
    w.dialogs.clear();
    w.dialogs.fileAnswers.clear();
    return 0;
}
