// The slide editor's display settings read from Memo5: each input, its
// lines cut at CR LF, under the editor's header or not (the first byte),
// is read by ReadEditorSettings on one editor started once. No crash, no
// hang: the help page grows by at most its 200 report lines, the window's
// size and place stay within the desktop's bounds, and the six boxes'
// font stays within the bounded sizes.
#include "fuzz_application.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/values/font_and_colour.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_editor_settings: %s\n", what);
    std::abort();
}

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr std::size_t kMostInputBytes = 20000;

struct World : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    World()
    {
        screens.list = {app::ScreenGeometry{0, 0, kScreenWidth, kScreenHeight, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        if (!program->start())
            fail("the editor did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        if (!program->previewWindow().StartupDone)
            fail("the editor did not finish its start-up");
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x01") + "000:300:c\r\n016:abc:x\r\n012:" + text::sj("ＭＳ 明朝") + "\r\n014:72\r\n",
        std::string("\x01") + "001:99999\r\n002:-99999\r\n010:true\r\n011:true\r\n013:-2147483640\r\n",
        std::string("\x01") + "015:abc\r\n000:1\r\n",
        std::string("\x00", 1) + "000:1\r\n",
        std::string("\x01") + std::string(300, ':') + "\r\n" + std::string(600, '\x82') + "\r\n-5:x\r\n",
        std::string("\x01") + "014:-2147483648\r\n014:2147483647\r\n999:z\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool withHeader = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, std::min(size - 1, kMostInputBytes));
    World& w = fuzzWorld<World>();
    slide_editor::TF_slide_editer& e = w.e();

    e.Memo5->clear();
    if (withHeader)
        e.Memo5->addLine(text::sj("999:＜スライドエディタ番号付き表示設定ファイル１＞"));
    std::size_t at = 0;
    while (at <= bytes.size()) {
        const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
        e.Memo5->addLine(std::string(bytes.substr(at, end - at)));
        at = end + 2;
    }
    // The help page's lines of text (its rows wrap).
    const auto textLines = [&e] {
        const std::string& t = e.RichEdit11->Text();
        std::size_t n = 0;
        for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at + 2))
            ++n;
        return n;
    };
    const std::size_t before = textLines();
    const slide_editor::TF_slide_editer::SettingsRead read = e.ReadEditorSettings();
    if ((read.end == slide_editor::TF_slide_editer::SettingsRead::End::Stopped) != (read.error != nullptr))
        fail("a stop without its error, or an error without a stop");
    if (textLines() > before + 201)
        fail("the help page grew beyond its report lines");
    if (e.Width() < 0 || e.Width() > kScreenWidth || e.Height() < 0 || e.Height() > kScreenHeight ||
        e.Left() < -kScreenWidth || e.Left() > kScreenWidth || e.Top() < -kScreenHeight || e.Top() > kScreenHeight)
        fail("the window left the desktop's bounds");
    for (ui::Memo* box : {e.RichEdit4, e.RichEdit8, e.RichEdit9, e.RichEdit11, e.Memo2, e.Memo4})
        if (box->font().Size < -1000 || box->font().Size > ui::kMaxFontPoints)
            fail("a box's font size left its bounds");
    // The help page starts afresh for the next input.
    if (textLines() > 5000)
        e.RichEdit11->clear();
    w.dialogs.clear();
    return 0;
}
