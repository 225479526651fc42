// The line text box's keys of the slide editor over pages of any form: one
// editor, started once on a small screen with its guide messages off, takes
// each input's text (up to its first zero byte) as its pre-roll with the
// format page on top, shows the first page, and runs the bytes after the
// zero as a script of steps: Enter, Up, Down, Page Up, Page Down, a
// character typed or one taken back (each with its key's release), a value
// box given a text, the title's Enter and the page line composed. No crash:
// the edit line's number stays on the shown page, and a record of more
// than 20 fields or with a field over 255 bytes, in the pre-roll or the
// page, is one the input held, never one the controls wrote.
#include "fuzz_application.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/canvas/file_error.h"
#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"
#include "suite/slides/slide_records.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_slide_line_keys: %s\n", what);
    std::abort();
}

constexpr std::size_t kMostPageBytes = 3000;
constexpr std::size_t kMostSteps = 64;
constexpr std::size_t kMostFields = 20;

struct World : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    World()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        screens.list = {app::ScreenGeometry{0, 0, 320, 240, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        std::filesystem::path(folder.path().toStdString())};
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
};

// A line of the controls' making has at most 20 fields of at most 255
// bytes; a longer one must have come with the input.
void checkRecord(const std::string& line, const std::set<std::string>& given)
{
    if (given.count(line))
        return;
    const std::vector<std::string> fields = text::splitFields(line, ',');
    if (fields.size() > kMostFields)
        fail("the controls wrote a record of more than 20 fields");
    for (const std::string& f : fields)
        if (f.size() > slides::kSlideFieldBytes)
            fail("the controls wrote a field of more than 255 bytes");
}

void checkRecords(const std::vector<std::string>& lines, const std::set<std::string>& given)
{
    for (const std::string& l : lines)
        checkRecord(l, given);
}

void checkBounds(const slide_editor::TF_slide_editer& e, const std::set<std::string>& given)
{
    const int lines = e.RichEdit1->lineCount();
    const int editLine = text::strToIntDef(e.Edit1->Text(), -1);
    if (editLine < 0 || editLine > lines || (lines > 0 && editLine < 1))
        fail("the edit line left the shown page");
    const int all = e.RichEdit2->lineCount();
    if (e.PageStart < 0 || e.PageStart > e.PageEnd || e.PageEnd > all)
        fail("the shown page lies outside the pre-roll");
    checkRecords(e.RichEdit1->lines(), given);
    checkRecords(e.RichEdit2->lines(), given);
    checkRecord(e.Edit7->Text(), given);
}

// What a typed character or a value box may take.
const char* const kCharacters[] = {"a", ",", "-", "\x82\xa0" /* あ */, "\x81\x43" /* ， */, " ", "\x95\x5c" /* 表 */, "9"};
const char* const kValues[] = {"", "0", "-30", "r1.5", "o-20", "c", "j", "abc", "99999999999", "255", "clRed",
                               "-2147483648"};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const auto seed = [](const std::string& page, std::initializer_list<unsigned char> steps) {
        std::string s = page;
        s.push_back('\0');
        for (unsigned char b : steps)
            s.push_back(static_cast<char>(b));
        return s;
    };
    return {
        seed("-1,,,,,,,,,,,,,,,,\r\none,20,20,36,clBlack,,,,,,\r\ntwo,20,r1,36,,c,c,,,,\r\n"
             "three,20,r1,36,,255,2,,,,\r\n-2,,,,,,,,,,,,,,,,\r\nsix,20,20,36,clBlack,,,,,,\r\n",
             {2, 2, 0, 5, 15, 25, 7, 1, 4, 3, 0, 0, 8, 9, 6, 16, 2, 2, 2}),
        seed("-1,,,,,,,,,,,,,,,,\r\n", {0, 5, 2, 1, 0, 4, 3, 7, 7}),
        seed("-t,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z\r\n"
             "x,2147483647,-2147483648,-5,,,,,,,\r\n",
             {5, 0, 2, 2, 6, 26, 36, 9, 4, 3, 1}),
        seed("plain text\r\nwithout a page line\r\n", {0, 0, 2, 4, 3, 5, 15}),
        seed("", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string_view pageText = input.substr(0, std::min(zero, kMostPageBytes));
    const std::string_view script =
        zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1, kMostSteps);

    World& w = fuzzWorld<World>();
    slide_editor::TF_slide_editer& e = w.e();
    // Each step as the program runs a handler: a number that is no number
    // stops it with its message.
    const auto run = [&](auto&& step) {
        try {
            step();
        } catch (const text::ConvertError&) {
        } catch (const ui::FileError&) {
        }
    };
    const auto key = [&](ui::Edit* box, int vk) {
        int k = vk;
        box->OnKeyDown(k, {});
        box->OnKeyUp(vk);
    };

    run([&] {
        e.PageControl1->setActivePage(e.TabSheet2);
        e.FormatEdited = false;
        e.RichEdit2->setText(std::string(pageText));
        e.PageStart = 0;
        e.PageEnd = 0;
        e.Label2->setCaption("0");
        e.ShowNextPage();
        e.FormatEdited = false;
    });
    // What the input brought, and what stands in the page's holders when
    // the input shows no page of its own.
    std::set<std::string> given;
    for (const ui::Memo* m : {static_cast<const ui::Memo*>(e.RichEdit2), static_cast<const ui::Memo*>(e.RichEdit1)})
        for (const std::string& l : m->lines())
            given.insert(l);
    given.insert(e.Edit7->Text());
    checkBounds(e, given);

    ui::Edit* const valueBoxes[] = {e.Edit2, e.Edit3, e.Edit4, e.Edit6, e.Edit10, e.Edit11, e.Edit16, e.Edit20,
                                    e.Edit21, e.Edit12, e.Edit13, e.Edit14};
    for (unsigned char b : script) {
        const unsigned arg = b / 10;
        switch (b % 10) {
        case 0: run([&] { key(e.Edit5, ui::kVkReturn); }); break;
        case 1: run([&] { key(e.Edit5, ui::kVkUp); }); break;
        case 2: run([&] { key(e.Edit5, ui::kVkDown); }); break;
        case 3: run([&] { key(e.Edit5, ui::kVkPrior); }); break;
        case 4: run([&] { key(e.Edit5, ui::kVkNext); }); break;
        case 5:
            run([&] {
                // As typed: the box takes no more than its length.
                const std::string typed = e.Edit5->Text() + kCharacters[arg % std::size(kCharacters)];
                if (typed.size() <= 254)
                    e.Edit5->setText(typed);
                key(e.Edit5, 'A');
            });
            break;
        case 6:
            run([&] {
                ui::Edit* box = valueBoxes[arg % std::size(valueBoxes)];
                box->setText(kValues[(arg / std::size(valueBoxes)) % std::size(kValues)]);
                int k = ui::kVkReturn;
                box->OnKeyDown(k, {});
            });
            break;
        case 7:
            run([&] {
                std::string t = e.Edit5->Text();
                if (!t.empty())
                    t.pop_back();
                e.Edit5->setText(t);
                key(e.Edit5, ui::kVkBack);
            });
            break;
        case 8:
            run([&] {
                e.CheckBox2->setChecked(arg % 2 == 1);
                int k = ui::kVkReturn;
                e.Edit8->OnKeyDown(k, {});
            });
            break;
        default: run([&] { e.ComposePageLine(); }); break;
        }
        checkBounds(e, given);
    }
    // What an input asked is not kept for the next one.
    e.PageControl1->setActivePage(e.TabSheet1);
    w.dialogs.clear();
    return 0;
}
