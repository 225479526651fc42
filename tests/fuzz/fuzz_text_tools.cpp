// The text tools over random texts: the typed line number's check and the
// number prefix test on the input's bytes, then on the editor's source
// text the find (down and up, options from the first byte, the selection
// from the next two) and the removal of line numbers. No crash, no hang: a
// found occurrence is selected whole inside the text, removal leaves as
// many lines as it found and every numbered line six bytes shorter.
#include "fuzz_application.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/text_tools/line_numbers.h"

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
    std::fprintf(stderr, "fuzz_text_tools: %s\n", what);
    std::abort();
}

constexpr std::size_t kMostInputBytes = 4000;

struct World : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    World()
    {
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        if (!program->start())
            fail("the editor did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        program->editorWindow().CheckBox23->setChecked(false);
        // The tools go by the box's rows: without wrapping a row is a line
        // of the text. (A wrapped box numbers its rows, which is not yet
        // what a line of the text would get.)
        program->editorWindow().RichEdit9->setWordWrap(false);
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00\x00\x00", 3) + "ab\r\n[0001]ab\r\nxab",
        std::string("\x07\x05\x02", 3) + text::sj("表ａＡ\r\n[9999]\r\n\r\n"),
        std::string("\x02\xff\xff", 3) + "[12]\r\n[0000\x82\r\n\x82",
        std::string("\x05\x01\x00", 3) + "aaa aaa.aaa",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const unsigned options = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, std::min(size - 3, kMostInputBytes));
    World& w = fuzzWorld<World>();
    slide_editor::TF_slide_editer& e = w.e();

    // The pure rules on the bytes themselves.
    const text_tools::LineNumberText fault = text_tools::checkLineNumberText(bytes);
    if ((fault == text_tools::LineNumberText::Usable) !=
        (!bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; })))
        fail("a typed number judged wrongly");
    (void)text_tools::startsWithLineNumber(bytes);

    // The find: the text's first line (up to 8 bytes) is the find text; a
    // dialog's one-line box holds no line break, a lone line feed neither.
    ui::RichEdit& r = *e.RichEdit9;
    r.setText(std::string(bytes));
    const std::string& text = r.Text();
    const int length = static_cast<int>(text.size());
    r.setSelStart(length > 0 ? data[1] % (length + 1) : 0);
    r.setSelLength(length > 0 ? data[2] % (length + 1) : 0);
    ui::FindDialog& d = e.FindDialog1;
    d.FindText = std::string(text.substr(0, std::min<std::size_t>(text.find_first_of("\r\n"), 8)));
    d.Down = (options & 1) != 0;
    d.MatchCase = (options & 2) != 0;
    d.WholeWord = (options & 4) != 0;
    const int selStart = r.SelStart();
    const int selLength = r.SelLength();
    if (!d.FindText.empty()) {
        e.FindDialog1Find(d);
        if (r.SelStart() != selStart || r.SelLength() != selLength) {
            if (r.SelLength() != static_cast<int>(d.FindText.size()) || r.SelStart() < 0 ||
                r.SelStart() + r.SelLength() > length)
                fail("a find selected beyond the text");
        }
    }

    // The removal of line numbers, marked or not.
    const std::vector<std::string> before = r.lines();
    e.CheckBox15->setChecked((options & 8) != 0);
    w.dialogs.clear();
    e.Button104Click();
    std::vector<std::string> after = r.lines();
    // A last line that was a number alone is empty now, after the text's
    // final line break, where the box counts no line.
    if (after.size() + 1 == before.size() && before.back().size() == 6 &&
        text_tools::startsWithLineNumber(before.back()))
        after.emplace_back();
    if (after.size() != before.size())
        fail("the removal changed the count of lines");
    for (std::size_t i = 0; i < before.size(); ++i)
        if (text_tools::startsWithLineNumber(before[i]) && after[i] != before[i].substr(6))
            fail("a numbered line lost other than its six bytes");
    w.dialogs.clear();
    return 0;
}
