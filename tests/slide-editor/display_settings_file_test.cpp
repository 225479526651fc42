// The editor's display settings file ".dp1": the file "起動時" writes, the
// round trip through "保存" and "読込", and what a reading does with lines
// of another kind, unknown numbers, values that are no integers and lines
// far longer than a field; the start-up reading's sound end.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;
using Read = TF_slide_editer::SettingsRead::End;

// One editor program on a simulated network, with its own temporary folder; each test builds its
// own, so no settings file passes from one to another. The order of the members is needed: pc is
// built from lan, and program comes last so that it is destroyed first, while the host, the clock
// and the fakes of the base still exist.
struct Editor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.31/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    std::filesystem::path path(const std::string& utf8Name) const { return folderPath() / utf8Name; }
    // Binary mode keeps the bytes as given, so a "\r\n" or a CP932 character in the string reaches
    // the disk unchanged. A file meant for the start-up reading has to be written before start().
    void writeFile(const std::string& utf8Name, const std::string& bytes) const
    {
        std::ofstream out(path(utf8Name), std::ios::binary);
        out << bytes;
    }
    // A file that does not exist gives an empty string, so a missing file shows up as a failed
    // comparison in the test.
    std::string readFile(const std::string& utf8Name) const
    {
        std::ifstream in(path(utf8Name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The ASSERT inside leaves only this function when it fails; the calling test goes on.
    void start()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        // The start-up goes on in virtual time after start() returns, so the clock is moved on and
        // its pending work run before a test looks at the window.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    // The memo filled with these lines and read.
    TF_slide_editer::SettingsRead read(const std::vector<std::string>& lines) const
    {
        // ReadEditorSettings takes its input from Memo5, so no file or dialog is needed here. The
        // memo is cleared first, or the lines of an earlier call would be read again.
        e().Memo5->clear();
        for (const std::string& l : lines)
            e().Memo5->addLine(l);
        return e().ReadEditorSettings();
    }
    // The boxes that share one font and one background: a loaded file is expected to give them all
    // the same look.
    std::vector<ui::Memo*> sixBoxes() const
    {
        return {e().RichEdit4, e().RichEdit8, e().RichEdit9, e().RichEdit11, e().Memo2, e().Memo4};
    }
    ui::Control* named(const std::string& name) const { return find(e(), name); }
    // Searches depth first and tests a child before its own children. The root itself is not
    // compared, and nullptr means that no control below it has the name.
    static ui::Control* find(ui::Control& root, const std::string& name)
    {
        for (const auto& child : root.children()) {
            if (child->Name() == name)
                return child.get();
            if (ui::Control* c = find(*child, name))
                return c;
        }
        return nullptr;
    }
    // RichEdit11 is where a reading reports the lines it does not know and a wrong header, so the
    // tests compare its lines before and after.
    std::vector<std::string> helpLines() const { return e().RichEdit11->lines(); }
};

// Each line is number:value:comment. The first is the header a reading insists on, and other tests
// reuse it as kDefaultFile[0]; the literals go through sj because the file and the memo hold CP932
// bytes.
const char* const kDefaultFile[] = {
    "999:＜スライドエディタ番号付き表示設定ファイル１＞",
    "000:700:ウィンドウの高さ",
    "001:900:メインウィンドの幅",
    "002:43:メインウィンドの縦位置",
    "003:124:メインウィンドの横位置",
    "004:90:「編集」ページの上部枠の高さ",
    "005:825:「編集」ページの下部枠の幅",
    "006:296:「編集」ページの中央枠の高さ",
    "007:337:「編集」ページの表示モニターの幅",
    "008:224:「編集」ページの＜目次＞の幅",
    "009:376:「編集」ページの＜編集枠＞の幅",
    "010:false:「編集」ページの読み込時^[ ]ルビ指定を除いて目次にする",
    "011:false:「編集」ページのスライド目次を^[ ]を除いて作成保存",
    "012:ＭＳ Ｐゴシック:表示のフォントの種類",
    "013:-2147483640:表示のフォントの色",
    "014:9:表示のフォントサイズ",
    "015:-2147483643:表示の背景色",
};

TEST(EditorDisplaySettings, StartupButtonWritesTheDefaultFileByteForByte)
{
    Editor ed;
    ed.start();
    ed.e().Button15->Click();
    std::string expected;
    // The last line gets its "\r\n" too, so the file does not end in an unfinished line.
    for (const char* line : kDefaultFile)
        expected += sj(line) + "\r\n";
    const std::string written = ed.readFile("自動読込表示設定ＳＥ.dp1");
    EXPECT_EQ(written, expected);
    // Length and digest pin the bytes independently of sj: a change there would alter the file and
    // the expected text alike, and the comparison above would still hold.
    EXPECT_EQ(written.size(), 664u);
    const std::string sha = QCryptographicHash::hash(QByteArray::fromStdString(written), QCryptographicHash::Sha256)
                                .toHex()
                                .toStdString();
    EXPECT_EQ(sha.substr(0, 8), "3cdc5678");
    EXPECT_EQ(sha.substr(sha.size() - 4), "6ff3");
    EXPECT_EQ(ed.e().Label195->Caption(), sj("自動読込表示設定ＳＥ.dp1"));
    EXPECT_EQ(ed.e().Memo5->lineCount(), 17);
}

TEST(EditorDisplaySettings, SavedLookComesBackOnLoadingToAllSixBoxes)
{
    // The second round gives the look to RichEdit9 alone and still expects it in all six boxes
    // after loading, which shows that saving takes the look from that box.
    for (const bool sourceOnly : {false, true}) {
        Editor ed;
        ed.start();
        TF_slide_editer& e = ed.e();
        e.setBounds(30, 20, 800, 600);
        const char* const frames[] = {"GroupBox63", "Panel7", "GroupBox46", "GroupBox53", "GroupBox56"};
        // named() returns nullptr for an unknown name, so the names are checked here before the
        // calls below go through the pointers.
        for (const char* f : frames)
            ASSERT_NE(ed.named(f), nullptr) << f;
        ed.named("GroupBox63")->setHeight(70);
        e.Panel6->setWidth(700);
        ed.named("Panel7")->setHeight(250);
        ed.named("GroupBox46")->setWidth(300);
        ed.named("GroupBox53")->setWidth(200);
        ed.named("GroupBox56")->setWidth(350);
        e.CheckBox14->setChecked(true);
        // Starting from the box's present font changes just the three properties that the file
        // carries.
        ui::FontSpec look = e.RichEdit9->font();
        look.Name = sj("ＭＳ 明朝");
        look.Color = ui::clRed;
        look.Size = 14;
        for (ui::Memo* box : sourceOnly ? std::vector<ui::Memo*>{e.RichEdit9} : ed.sixBoxes()) {
            box->setFont(look);
            box->setColor(ui::Color{65535});
        }

        // The answer is queued before the click because the dialog is asked and answered within
        // the handler.
        ed.dialogs.saveAnswers.push_back(ed.path("look.dp1"));
        e.Button13->Click();
        ASSERT_EQ(ed.dialogs.savesAsked.size(), 1u);
        EXPECT_EQ(ed.dialogs.savesAsked[0].DefaultExt, "dp1");
        EXPECT_EQ(ed.dialogs.savesAsked[0].FileName, sj("表示全般設定ＳＥ.dp1"));
        // The label takes the file name without its folder.
        EXPECT_EQ(e.Label195->Caption(), "look.dp1");

        // Everything changed, then the file loaded.
        e.setBounds(0, 0, 900, 700);
        // Each value is moved away from the saved one, for example this height from 70 to 90, so
        // the checks below can hold only if loading sets it back.
        ed.named("GroupBox63")->setHeight(90);
        e.Panel6->setWidth(825);
        ed.named("Panel7")->setHeight(296);
        ed.named("GroupBox46")->setWidth(337);
        ed.named("GroupBox53")->setWidth(224);
        ed.named("GroupBox56")->setWidth(376);
        e.CheckBox14->setChecked(false);
        for (ui::Memo* box : ed.sixBoxes()) {
            box->setFont(ui::FontSpec{});
            box->setColor(ui::clWindow);
        }
        // Saving has already put "look.dp1" here; the "x" makes the check below prove that loading
        // writes the label as well.
        e.Label195->setCaption("x");
        ed.dialogs.fileAnswers.push_back(ed.path("look.dp1"));
        e.Button14->Click();

        EXPECT_EQ(e.Label195->Caption(), "look.dp1");
        EXPECT_EQ(e.Left(), 30);
        EXPECT_EQ(e.Top(), 20);
        EXPECT_EQ(e.Width(), 800);
        EXPECT_EQ(e.Height(), 600);
        EXPECT_EQ(ed.named("GroupBox63")->Height(), 70);
        EXPECT_EQ(e.Panel6->Width(), 700);
        EXPECT_EQ(ed.named("Panel7")->Height(), 250);
        EXPECT_EQ(ed.named("GroupBox46")->Width(), 300);
        EXPECT_EQ(ed.named("GroupBox53")->Width(), 200);
        EXPECT_EQ(ed.named("GroupBox56")->Width(), 350);
        EXPECT_TRUE(e.CheckBox14->Checked());
        for (ui::Memo* box : ed.sixBoxes()) {
            EXPECT_EQ(box->font().Name, look.Name) << box->Name() << sourceOnly;
            EXPECT_EQ(box->font().Color, ui::clRed) << box->Name() << sourceOnly;
            EXPECT_EQ(box->font().Size, 14) << box->Name() << sourceOnly;
            EXPECT_EQ(box->color(), ui::Color{65535}) << box->Name() << sourceOnly;
        }
    }
}

TEST(EditorDisplaySettings, CancelledLoadLeavesTheMemoEmptyAndNothingElseChanged)
{
    Editor ed;
    ed.start();
    // Fills Memo5 with 17 lines and sets the label, so that the cancelled load has something to
    // empty and something to leave alone.
    ed.e().Button15->Click();
    const std::string help = ed.e().RichEdit11->Text();
    ed.e().Button14->Click(); // no answer queued: cancelled
    EXPECT_EQ(ed.e().Memo5->lineCount(), 0);
    EXPECT_EQ(ed.e().Label195->Caption(), sj("自動読込表示設定ＳＥ.dp1"));
    EXPECT_EQ(ed.e().RichEdit11->Text(), help);
    EXPECT_EQ(ed.e().Width(), 900);
}

TEST(EditorDisplaySettings, ReadingReportsOtherFilesAndUnknownNumbersAndStopsAtANumberThatIsNone)
{
    const std::string header = sj(kDefaultFile[0]);
    // A memo to read and its expected outcome. The width shows how far the reading got, since the
    // cases change it through key 001.
    struct Case {
        const char* name;
        std::vector<std::string> memo;
        Read end;
        std::vector<std::string> help; // lines added to the help text
        int width;                     // the editor's width afterwards
    };
    // Lines take effect one by one and are not undone. With 001:800, 000:abc, 001:700 the width
    // becomes 800, "abc" stops the reading, and 700 is never reached. An unknown number is
    // reported as it was written, so "0999:w:z" gives "0999:w" without its comment.
    const std::vector<Case> cases = {
        {"a main program's file", {sj("999:＜番号付き表示設定ファイル２＞"), "001:500:x"}, Read::WrongHeader,
         {sj("表示設定ファイルのバージョンが違います")}, 900},
        {"an empty memo", {}, Read::WrongHeader, {sj("表示設定ファイルのバージョンが違います")}, 900},
        {"an unknown number, its comment dropped", {header, "016:abc:x", "001:800:c"}, Read::Applied, {"016:abc"}, 800},
        {"numbers as written", {header, "-1:v", "0999:w:z", "16:q"}, Read::Applied, {"-1:v", "0999:w", "16:q"}, 900},
        {"a value that is no integer stops there", {header, "001:800", "000:abc", "001:700"}, Read::Stopped, {}, 800},
        {"so does a number that is none", {header, "001:800", "x:1", "001:700"}, Read::Stopped, {}, 800},
        {"a width beyond the desktop is cut", {header, "001:99999"}, Read::Applied, {}, 1024},
    };
    for (const Case& c : cases) {
        // A new editor for each case, so that neither the width nor the help lines of the case
        // before count.
        Editor ed;
        ed.start();
        const std::vector<std::string> before = ed.helpLines();
        const TF_slide_editer::SettingsRead r = ed.read(c.memo);
        EXPECT_EQ(r.end, c.end) << c.name;
        EXPECT_EQ(r.error != nullptr, c.end == Read::Stopped) << c.name;
        const std::vector<std::string> after = ed.helpLines();
        // Guards the iterator arithmetic below, which would run past the end if the help text had
        // become shorter.
        ASSERT_GE(after.size(), before.size()) << c.name;
        std::vector<std::string> added(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
        // 1024 is the width of the one screen set in start(). The wording of the line reported for
        // the cut is left open; only its being a single line is checked.
        if (c.width == 1024) {
            EXPECT_EQ(added.size(), 1u) << c.name; // the cut's line
        } else {
            EXPECT_EQ(added, c.help) << c.name;
        }
        EXPECT_EQ(ed.e().Width(), c.width) << c.name;
    }
}

TEST(EditorDisplaySettings, OverlongLinesAndManyUnknownNumbersStayBounded)
{
    Editor ed;
    ed.start();
    const std::string header = sj(kDefaultFile[0]);
    // Thirty colons: the value is field 2 alone.
    EXPECT_EQ(ed.read({header, "001:810" + std::string(30, ':')}).end, Read::Applied);
    EXPECT_EQ(ed.e().Width(), 810);
    // A font name of 500 bytes is cut to its field's 99; an unknown line
    // with such fields reports the cut fields.
    const std::string longName(500, 'F');
    EXPECT_EQ(ed.read({header, "012:" + longName, "017:" + std::string(500, 'v')}).end, Read::Applied);
    EXPECT_EQ(ed.e().RichEdit4->font().Name, std::string(99, 'F'));
    // 017 is no key of the file, so the line goes to the help text with its value cut: 4 bytes of
    // number and colon, then 99 of the 500.
    EXPECT_EQ(ed.helpLines().back(), "017:" + std::string(99, 'v'));
    // A 500-digit number is no integer: the reading stops there.
    EXPECT_EQ(ed.read({header, "001:" + std::string(500, '7')}).end, Read::Stopped);

    // A thousand unknown lines add only 200 to the help text, and the reading still ends as
    // Applied. The line reported by an earlier reading above does not use up any of the 200.
    const std::size_t before = ed.helpLines().size();
    std::vector<std::string> memo{header};
    for (int i = 0; i < 1000; ++i)
        memo.push_back("500:" + std::to_string(i));
    EXPECT_EQ(ed.read(memo).end, Read::Applied);
    EXPECT_EQ(ed.helpLines().size(), before + 200);
}

TEST(EditorDisplaySettings, StartupFileAppliesItsKeysAndAValueThatIsNoNumberStillEndsTheStartup)
{
    {
        Editor ed;
        std::string file = sj(kDefaultFile[0]) + "\r\n000:650:c\r\n011:true:c\r\n010:true:c\r\n014:12:c\r\n";
        // Written before start(), which reads this name from the program folder. Key 011 stands
        // before 010: the keys need not be in order.
        ed.writeFile("自動読込表示設定ＳＥ.dp1", file);
        ed.start();
        EXPECT_TRUE(ed.program->previewWindow().StartupDone);
        EXPECT_EQ(ed.e().PageControl1->ActivePage(), ed.e().TabSheet1);
        EXPECT_EQ(ed.e().Height(), 650);
        EXPECT_TRUE(ed.e().CheckBox14->Checked());
        if (auto* c13 = dynamic_cast<ui::CheckBox*>(ed.named("CheckBox13"))) {
            EXPECT_TRUE(c13->Checked());
        }
        for (ui::Memo* box : ed.sixBoxes())
            EXPECT_EQ(box->font().Size, 12) << box->Name();
        EXPECT_TRUE(ed.dialogs.shown.empty());
    }
    {
        Editor ed;
        ed.writeFile("自動読込表示設定ＳＥ.dp1", sj(kDefaultFile[0]) + "\r\n000:650:c\r\n001:abc:c\r\n002:10:c\r\n");
        ed.start();
        EXPECT_TRUE(ed.program->previewWindow().StartupDone);
        EXPECT_EQ(ed.e().Height(), 650);
        EXPECT_EQ(ed.e().Top(), 43);
        // Unlike the direct calls of ReadEditorSettings above, which return the error, the
        // start-up shows it in a dialog that quotes the bad value.
        ASSERT_EQ(ed.dialogs.shown.size(), 1u);
        EXPECT_EQ(ed.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
        EXPECT_NE(ed.dialogs.shown[0].text.find("abc"), std::string::npos);
    }
}

} // namespace
} // namespace mirelo::testing
