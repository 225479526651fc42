// The slide editor in virtual time with scripted dialogs and offscreen
// pixels: its start-up, its pages and their drawing, the templates and the
// format sample.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_records.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/fake_slide_target.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using slide_editor::Tvesk2e;
using text::sj;

// start() leaves the clock where it is and settle() runs the start-up out, so a test can look in
// between. The program is declared last and so is destroyed before what it was given.
struct Editor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    // Binary, so that line ends and the size in bytes reach the disk as given. A settings file the
    // program picks up at start-up has to be written before start().
    void writeFile(const std::string& utf8Name, const std::string& bytes) const
    {
        std::ofstream out(folderPath() / utf8Name, std::ios::binary);
        out << bytes;
    }
    void start(int width = 1024, int height = 768)
    {
        screens.list = {app::ScreenGeometry{0, 0, width, height, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
    }
    void settle()
    {
        // Start-up is done at 2000 ms of virtual time and not yet at 1999, as the start-up test
        // shows.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    Tvesk2e& p() const { return program->previewWindow(); }
};

TEST(SlideEditorPlacement, EditorStandsByTheScreenSize)
{
    struct Case {
        int width, height, left, top;
    };
    // The editor is 900 x 700. Left is the screen's width less 900: 1024 gives 124. Top is its
    // height less 700 and another 25: 768 gives 43, 1000 gives 275. Small screens take 50, and a
    // height of 750 still counts as small, since it gives 50 and not 25. As 43 shows, 50 is no
    // lower bound.
    for (const Case c : {Case{1024, 768, 124, 43}, Case{800, 600, 50, 50}, Case{950, 1000, 50, 275},
                         Case{1200, 750, 300, 50}}) {
        Editor ed;
        ed.start(c.width, c.height);
        EXPECT_EQ(ed.e().Left(), c.left) << c.width << "x" << c.height;
        EXPECT_EQ(ed.e().Top(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(ed.e().Width(), 900);
        EXPECT_EQ(ed.e().Height(), 700);
    }
}

TEST(SlideEditorStartup, TenTicksWalkTheTabsAndDrawTheWelcomePage)
{
    Editor ed;
    ed.start();
    int changes = 0;
    // The window's own handler is copied first and called from the counting one, so counting does
    // not change what a tab change does.
    const auto counted = ed.e().PageControl1->OnChange;
    ed.e().PageControl1->OnChange = [&] { ++changes; counted(); };
    // One millisecond short of the end: neither the flag nor the borderless state may have come
    // yet.
    ed.lan.clock.advance(1999);
    ed.lan.clock.runUntilIdle();
    EXPECT_FALSE(ed.p().StartupDone);
    EXPECT_FALSE(ed.p().BorderNone());
    ed.lan.clock.advance(1);
    ed.lan.clock.runUntilIdle();
    EXPECT_TRUE(ed.p().StartupDone);
    EXPECT_TRUE(ed.p().BorderNone());
    EXPECT_EQ(ed.p().Left(), 0);
    EXPECT_EQ(ed.p().Top(), 0);
    EXPECT_EQ(ed.p().Width(), 640);
    EXPECT_EQ(ed.p().Height(), 480);
    EXPECT_EQ(ed.e().PageControl1->ActivePage(), ed.e().TabSheet1);
    EXPECT_EQ(ed.e().PageControl3->ActivePage(), ed.e().TabSheet11);
    // Whatever start-up does with the tabs, it must not fire OnChange.
    EXPECT_EQ(changes, 0);
    // The folder holds no settings file here; with one, this label shows the file's name.
    EXPECT_EQ(ed.e().Label195->Caption(), sj("保存なし"));
    EXPECT_EQ(ed.p().Timer1->Interval(), 0);
    // Only black ink on white within the page.
    const ui::Canvas& c = ed.p().Image2->Picture().Canvas();
    int ink = 0;
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const ui::Color px = c.Pixels(x, y);
            if (px != ui::clWhite) {
                ++ink;
                // Equal red, green and blue means a grey, so the smoothed edges of black text pass
                // and a coloured pixel fails.
                EXPECT_EQ(px & 0xFF, (px >> 8) & 0xFF) << x << "," << y;
                EXPECT_EQ(px & 0xFF, (px >> 16) & 0xFF) << x << "," << y;
            }
        }
    // Without this a blank white page would pass the loop.
    EXPECT_GT(ink, 100);
    // The four templates hold their initial values, not the preset's.
    EXPECT_EQ(ed.e().Edit22->Text(), ",clWhite,,0,0,640,480,,,");
    EXPECT_EQ(ed.e().Edit23->Text(), sj(",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック"));
    // This template is where the start values and the preset of Button25 differ: the preset leaves
    // the place, size and colour empty (,,r1.5,,,c,c).
    EXPECT_EQ(ed.e().Edit25->Text(), ",20,r1.5,36,clBlack,c,c,,,,");
    EXPECT_EQ(ed.e().Edit43->Text(), ",o0,o-20,18,,c,c,,,,");
}

TEST(SlideEditorStartup, SettingsFileOfAnotherKindLeavesAHelpLine)
{
    Editor ed;
    // The file must be there before start-up reads it. Its head line is one the editor does not
    // accept.
    ed.writeFile("自動読込表示設定ＳＥ.dp1", sj("999:＜番号付き表示設定ファイル２＞\r\n"));
    ed.start();
    ed.settle();
    EXPECT_TRUE(ed.p().StartupDone);
    // The label names the file even though its settings were refused; the reason goes to the help
    // text, and start-up still finishes.
    EXPECT_EQ(ed.e().Label195->Caption(), sj("自動読込表示設定ＳＥ.dp1"));
    EXPECT_NE(ed.e().RichEdit11->Text().find(sj("表示設定ファイルのバージョンが違います")), std::string::npos);
}

TEST(SlideEditorStartup, ClosingTheEditorEndsTheProgramWithZero)
{
    Editor ed;
    ed.start();
    ed.settle();
    EXPECT_FALSE(ed.program->finished());
    ed.e().Close();
    EXPECT_TRUE(ed.program->finished());
    EXPECT_EQ(ed.program->exitCode(), 0);
}

struct SettledEditor : ::testing::Test {
    Editor ed;
    void SetUp() override
    {
        ed.start();
        ed.settle();
        // Drops what start-up showed, so that tests count their own dialogs.
        ed.dialogs.clear();
    }
    TF_slide_editer& e() { return ed.e(); }
    // A pre-roll of these lines loaded through "スライド前ロール読込".
    void load(const std::vector<std::string>& lines)
    {
        ed.writeFile("p.sl1", slides::slideFileText(lines));
        // The answer has to be queued before the click, because the handler asks for the file at
        // once. Later loads in one test write over p.sl1.
        ed.dialogs.fileAnswers.push_back(ed.folderPath() / "p.sl1");
        e().Button3Click();
    }
};

TEST_F(SettledEditor, PagesMoveAndStoreAsTheBufferHoldsThem)
{
    load({"-one,,,,,,,,,,,,,", "a,20,20,36,clBlack,,,,,,", "-two,,,,,,,,,,,,,", "b,20,20,36,clBlack,,,,,,",
          "-three,,,,,,,,,,,,,"});
    EXPECT_EQ(e().Label2->Caption(), "1");
    // The buffer has page lines at 0, 2 and 4. PageStart is the index of the shown page's own line
    // and PageEnd that of the next page line, so page 1 runs from 0 up to 2.
    EXPECT_EQ(e().PageStart, 0);
    EXPECT_EQ(e().PageEnd, 2);
    e().Button107Click(); // 前頁表示 on page 1
    EXPECT_EQ(e().Label2->Caption(), "1");
    e().Button106Click();
    EXPECT_EQ(e().Label2->Caption(), "2");
    e().Button106Click(); // the last page line has no lines: not reached
    EXPECT_EQ(e().Label2->Caption(), "2");
    EXPECT_EQ(e().PageStart, 2);
    // An empty time shows as none.
    EXPECT_EQ(e().Edit31->Text(), "00:00:00:000");
    EXPECT_TRUE(e().RadioButton60->Checked());
    // Two lines more move the later page by two.
    e().RichEdit1->addLine("c,,r1,,,,,,,,");
    e().RichEdit1->addLine("d,,r1,,,,,,,,");
    e().StorePage();
    EXPECT_EQ(e().PageEnd, 6);
    EXPECT_EQ(e().RichEdit2->line(6), "-three,,,,,,,,,,,,,");
}

TEST_F(SettledEditor, PageLineCommasAreToldWhileTheGuideIsOn)
{
    // 19 commas make 20 fields, the most a page line may have; 25 are 6 too many, and the message
    // comes once for each of the six.
    const std::string nineteen = "-t" + std::string(19, ',');
    const std::string twentyFive = "-t" + std::string(25, ',');
    for (bool guide : {true, false})
        for (const auto& [line, told] : {std::pair{nineteen, 0}, std::pair{twentyFive, 6}}) {
            e().CheckBox23->setChecked(guide);
            ed.dialogs.clear();
            e().Edit7->setText(line);
            e().ParsePageLine();
            int shown = 0;
            for (const auto& s : ed.dialogs.shown)
                shown += s.text == sj("このページ指示にはカンマが多すぎる!");
            EXPECT_EQ(shown, guide ? told : 0) << guide << " " << line.size();
        }
}

TEST_F(SettledEditor, FileAtTheNoticeSizeGivesTheEditorsNotice)
{
    for (const auto& [size, told] : {std::pair{std::size_t{20000}, true}, std::pair{std::size_t{19999}, false}}) {
        // A page line and one record filling the file to the size.
        const std::string page = "-p,,,,,,,,,,,,,";
        // The 4 is two line ends of two bytes, so the file comes to exactly the wanted size; 20000
        // itself already gives the notice.
        const std::string record(size - page.size() - 4, 'x');
        ed.dialogs.clear();
        load({page, record});
        bool notice = false;
        for (const auto& s : ed.dialogs.shown)
            notice |= s.text == sj(slide_editor::kEditorSizeNotice);
        EXPECT_EQ(notice, told) << size;
    }
}

TEST_F(SettledEditor, UnreadableFileLeavesWhatIsShown)
{
    load({"-one,,,,,,,,,,,,,", "a,20,20,36,clBlack,,,,,,"});
    const std::string buffer = e().RichEdit2->Text();
    ed.dialogs.fileAnswers.push_back(ed.folderPath() / "missing.sl1");
    e().Button3Click();
    EXPECT_EQ(e().RichEdit2->Text(), buffer);
    EXPECT_EQ(e().Label1->Caption(), "p.sl1");
    EXPECT_EQ(e().Label2->Caption(), "1");
}

// What a read that failed must leave: the buffer, the page and its
// controls, the file's name and the drawn preview.
struct Shown {
    std::string buffer, page, lines, file, number;
    std::vector<ui::Color> pixels;
    bool operator==(const Shown&) const = default;
};

Shown shownNow(const TF_slide_editer& e, const Tvesk2e& p)
{
    Shown s{e.RichEdit2->Text(), e.Edit7->Text(), e.RichEdit1->Text(), e.Label1->Caption(), e.Label2->Caption(), {}};
    const ui::Canvas& c = p.Image2->Picture().Canvas();
    // Every third pixel in each direction. The samples cover 640 x 480, the size of the page the
    // test loads.
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 640; x += 3)
            s.pixels.push_back(c.Pixels(x, y));
    return s;
}

TEST_F(SettledEditor, RefusedFileTellsWhyAndLeavesWhatIsShown)
{
    load({"-one,clWhite,,0,0,640,480,,,,,,,", "abc,20,20,36,clRed,,,,,,", "-two,,,,,,,,,,,,,", "def,20,20,36,,,,,,,"});
    // Page 2 is shown, so that a fall back to page 1 would be noticed.
    e().Button106Click();
    // The page line takes the file over the read limit, which the run of x alone just fills.
    ed.writeFile("large.sl1", "-big,,,,,,,,,,,,,\r\n" + std::string(slides::kSlideFileReadLimit, 'x'));
    std::filesystem::create_directory(ed.folderPath() / "folder.sl1");
    for (const char* name : {"missing.sl1", "large.sl1", "folder.sl1"}) {
        const Shown before = shownNow(e(), ed.p());
        const std::filesystem::path file = ed.folderPath() / name;
        ed.dialogs.clear();
        ed.dialogs.fileAnswers.push_back(file);
        e().Button3->Click();
        ASSERT_EQ(ed.dialogs.shown.size(), 1u) << name;
        EXPECT_EQ(ed.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error) << name;
        // The expected text is built by reading the same file again, so it names the reason for
        // this very path.
        EXPECT_EQ(ed.dialogs.shown[0].text, slides::slideFileReadError(file, slides::readSlideFile(file))) << name;
        EXPECT_TRUE(shownNow(e(), ed.p()) == before) << name;
        EXPECT_EQ(e().Label2->Caption(), "2") << name;
    }
}

TEST_F(SettledEditor, JunkFilesLoadWithoutHarm)
{
    const std::string many = "-p" + std::string(30, ',');
    const std::string longField = "-p," + std::string(400, 'a') + ",,,,,,,,,,,,,";
    // The leading dash makes the first line a page line. 37 and 256 share no factor, so each run
    // of 256 bytes holds every value once, zero and line-end bytes among them, and the order is
    // the same on each test run.
    std::string junk = "-";
    for (int i = 0; i < 4000; ++i)
        junk.push_back(static_cast<char>((i * 37 + 11) % 256));
    struct Case {
        const char* what;
        std::string bytes;
        const char* told;
    };
    for (const Case& c : std::vector<Case>{
             {"over 20 fields", slides::slideFileText({many, "abc,20,20,36,clBlack,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"}),
              "カンマが多すぎる"},
             {"a field over 255 bytes", slides::slideFileText({longField, std::string(600, 'b') + ",20,20,,,,,,,,"}),
              "は整数ではありません"},
             {"places that are no numbers", slides::slideFileText({"-p,,,x,y,w,h,,,,,,,", "abc,left,top,big,,,,,,,"}),
              "'x' は整数ではありません"},
             {"binary junk", junk, ""},
             {"no page line first", slides::slideFileText({"abc,20,20,36,,,,,,,", "-p,,,,,,,,,,,,,", "def,20,20,,,,,,,,"}), ""},
         }) {
        ed.writeFile("junk.sl1", c.bytes);
        ed.dialogs.clear();
        ed.dialogs.fileAnswers.push_back(ed.folderPath() / "junk.sl1");
        e().Button3->Click();
        // Read, named and walked: the pages step on and back, and the
        // preview keeps its size.
        EXPECT_EQ(e().Label1->Caption(), "junk.sl1") << c.what;
        EXPECT_FALSE(e().RichEdit2->Text().empty()) << c.what;
        e().Button106->Click();
        e().Button107->Click();
        e().Button1->Click();
        // Sizes in these files are broken or missing, and the preview must still fit the 1024 x
        // 768 screen.
        EXPECT_LE(ed.p().Width(), 1024) << c.what;
        EXPECT_LE(ed.p().Height(), 768) << c.what;
        // What is wrong is told, as the reading of any page tells it.
        if (*c.told) {
            bool told = false;
            for (const auto& shown : ed.dialogs.shown)
                told |= shown.text.find(sj(c.told)) != std::string::npos;
            EXPECT_TRUE(told) << c.what;
        }
    }
}

TEST_F(SettledEditor, MonitorIsTheShownPartOfThePreviewScaled)
{
    // Text up to the preview's lower right corner, so that a copy of
    // another part of the page shows.
    for (const auto& [pageLine, width, height] :
         {std::tuple{std::string("-one,clWhite,,0,0,640,480,,,,,,,"), 640, 480},
          std::tuple{std::string("-two,65535,,0,0,320,240,,,,,,,"), 320, 240}}) {
        // The texts at 280,200 and 600,440 lie towards the lower right corners of the two page
        // sizes; on the 320 x 240 page the last one falls outside.
        load({pageLine, "abc,20,20,36,clBlack,,,,,,", "xyz,280,200,36,clRed,,,,,,", "end,600,440,36,clBlue,,,,,,"});
        // The area copied below is taken from these sizes, so a wrong size must end the test
        // first.
        ASSERT_EQ(ed.p().Width(), width);
        ASSERT_EQ(ed.p().Height(), height);
        const ui::Bitmap& shown = e().Image1->Picture();
        ui::Bitmap expected(shown.Width(), shown.Height());
        // The same scaled copy made by hand: the source is the page's area, not the whole picture
        // behind it, which may be larger than a 320 x 240 page.
        expected.Canvas().CopyRect({0, 0, shown.Width(), shown.Height()}, ed.p().Image2->Picture().Canvas(),
                                   {0, 0, width, height});
        int differ = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                differ += shown.Canvas().Pixels(x, y) != expected.Canvas().Pixels(x, y);
        EXPECT_EQ(differ, 0) << width << "x" << height;
        // The preview's page is in it, not a plain fill.
        int ink = 0;
        // The top left pixel stands for the background; the texts start at 20,20.
        for (int y = 0; y < shown.Height(); y += 2)
            for (int x = 0; x < shown.Width(); x += 2)
                ink += shown.Canvas().Pixels(x, y) != shown.Canvas().Pixels(0, 0);
        EXPECT_GT(ink, 100) << width << "x" << height;
    }
}

TEST_F(SettledEditor, PageVideoPlaysOnThePreviewAndItsFaultsAreTold)
{
    ed.writeFile("v.avi", "RIFF....AVI LIST");
    ed.writeFile("r.avi", "not a video");
    ed.player.refusedNames = {"r.avi"};
    EXPECT_EQ(ed.player.display, &ed.p());
    const std::string missing = sj("動画ファイルが見つかりません。");
    const std::string refused = sj("動画ではないファイルを\n再生しようとしました。");
    struct Case {
        const char* video;
        bool guide;
        bool plays, missingTold, refusedTold;
    };
    // A missing file is told only while the guide is on; a file that is no video is told either
    // way.
    for (const Case c : {Case{"v.avi", true, true, false, false}, Case{"none.avi", true, false, true, false},
                         Case{"none.avi", false, false, false, false}, Case{"r.avi", true, false, false, true},
                         Case{"r.avi", false, false, false, true}}) {
        e().CheckBox23->setChecked(c.guide);
        ed.player.calls.clear();
        ed.dialogs.clear();
        // Seven commas after -v put the file in field 7 and the operation in field 8.
        load({std::string("-v,,,,,,,") + c.video + ",play,,,,,,,,", "abc,20,20,36,clBlack,,,,,,"});
        const bool played = ed.player.state() == media::PlayState::Playing;
        bool missingTold = false, refusedTold = false;
        for (const auto& shown : ed.dialogs.shown) {
            missingTold |= shown.text.starts_with(missing);
            refusedTold |= shown.text == refused;
        }
        EXPECT_EQ(played, c.plays) << c.video << " " << c.guide;
        EXPECT_EQ(missingTold, c.missingTold) << c.video << " " << c.guide;
        EXPECT_EQ(refusedTold, c.refusedTold) << c.video << " " << c.guide;
        if (c.plays) {
            // The file and the operation are two choices: a commit keeps
            // both in the page line.
            EXPECT_EQ(e().Edit32->Text(), c.video);
            EXPECT_TRUE(e().RadioButton51->Checked());
            EXPECT_TRUE(e().RadioButton42->Checked());
            // A commit rewrites the page line on the format page and leaves the buffer alone on
            // another sheet, so both the sheet and the flag are set by hand.
            e().PageControl1->setActivePage(e().TabSheet2);
            e().FormatEdited = true;
            e().CommitPageEdits();
            const slides::SlideFields stored = slides::SlideFieldSplit(e().RichEdit2->line(0));
            EXPECT_EQ(stored.fields[7], c.video) << e().RichEdit2->line(0);
            EXPECT_EQ(stored.fields[8], "play") << e().RichEdit2->line(0);
            e().PageControl1->setActivePage(e().TabSheet1);
        }
        // Otherwise a film still playing would count as played in the next case.
        ed.player.close();
    }
}

TEST_F(SettledEditor, EditorDrawsAPageAsTheEngineDoes)
{
    load({"-one,clWhite,,0,0,640,480,,,,,,,", "abc,20,20,36,clBlack,255,2,,,,", "def,,r1,20,clRed,,,,,,"});
    FakeSlideTarget alone(ed.p().Image2->Picture().Width(), ed.p().Image2->Picture().Height());
    slides::SlideEngine engine(alone);
    // The page line comes first, as it sets the ground and size the lines are drawn on. The second
    // text line is placed by r1 alone, so the comparison also covers what carries over from the
    // line before.
    engine.ApplyPageLine(e().Edit7->Text());
    engine.DrawPageLines(e().RichEdit1->lines());
    const ui::Canvas& mine = ed.p().Image2->Picture().Canvas();
    const ui::Canvas& theirs = alone.display.Canvas();
    int differ = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differ += mine.Pixels(x, y) != theirs.Pixels(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(SettledEditor, CommitOnTheFormatPageWritesTheSampleLines)
{
    // A page of ten lines committed on the format page: eight sample lines
    // and its own last two.
    std::vector<std::string> page{"-p,,,,,,,,,,,,,"};
    for (int i = 0; i < 10; ++i)
        page.push_back("l" + std::to_string(i) + ",20,r1,,,,,,,,");
    load(page);
    e().PageControl1->setActivePage(e().TabSheet2);
    e().FormatEdited = true;
    e().CommitPageEdits();
    ASSERT_EQ(e().RichEdit1->lineCount(), 10);
    EXPECT_TRUE(e().RichEdit1->line(0).starts_with(sj("先頭行の書式")));
    EXPECT_TRUE(e().RichEdit1->line(1).starts_with(sj("ルビ行の書式")));
    EXPECT_TRUE(e().RichEdit1->line(2).starts_with(sj("追加行の書式")));
    EXPECT_TRUE(e().RichEdit1->line(7).starts_with(sj("ルビ行の書式")));
    EXPECT_EQ(e().RichEdit1->line(8), "l8,20,r1,,,,,,,,");
    EXPECT_EQ(e().RichEdit1->line(9), "l9,20,r1,,,,,,,,");
}

TEST_F(SettledEditor, FormatChangesOffTheFormatPageLeaveTheBuffer)
{
    load({"-one,,,,,,,,,,,,,", "a,20,20,36,clBlack,,,,,,"});
    e().PageControl1->setActivePage(e().TabSheet3);
    const std::string buffer = e().RichEdit2->Text();
    e().FormatEdited = true;
    e().CommitPageEdits();
    EXPECT_EQ(e().RichEdit2->Text(), buffer);
}

TEST_F(SettledEditor, FormatSampleShowsTheTemplates)
{
    // No commit is called: opening the sheet by its tab is enough to show the sample.
    e().PageControl1->clickTab(e().TabSheet2);
    ASSERT_EQ(e().RichEdit1->lineCount(), 8);
    // The template follows the sample text directly, and its leading comma ends the text field.
    EXPECT_TRUE(e().RichEdit1->line(0).starts_with(sj("先頭行の書式□□□■□□□□■□□□□■□□□□■□□□□■") + e().Edit23->Text()));
    EXPECT_EQ(e().Label2->Caption(), "1");
    // A changed page separator does not empty the sample.
    e().Edit19->setText("#");
    // Leaving and coming back makes the editor show the sample anew under the changed separator.
    e().PageControl1->clickTab(e().TabSheet3);
    e().PageControl1->clickTab(e().TabSheet2);
    EXPECT_EQ(e().RichEdit1->lineCount(), 8);
}

TEST_F(SettledEditor, TemplatesFromAPageTakeOnlyContinuedRubyLines)
{
    struct Case {
        std::vector<std::string> page;
        std::string added, ruby;
    };
    const std::string keptAdded = ",20,r1.5,36,clBlack,c,c,,,,";
    const std::string keptRuby = ",o0,o-20,18,,c,c,,,,";
    // The third page alone changes a template: its ruby line has c as its place across, and its
    // fields are taken over without the text r. A line at 20,60 and a ruby line at o0 change
    // nothing.
    for (const Case& c : std::vector<Case>{
             {{"-p,,,,,,,,,,,,,", "a,20,20,,,,,,,,", "b,20,60,,,,,,,,"}, keptAdded, keptRuby},
             {{"-p,,,,,,,,,,,,,", "a,20,20,,,,,,,,", "r,o0,o-20,18,,,,,,,"}, keptAdded, keptRuby},
             {{"-p,,,,,,,,,,,,,", "a,20,20,,,,,,,,", "r,c,o-20,18,,,,,,,"}, keptAdded, ",c,o-20,18,,,,,,,"},
         }) {
        // Set back for each case, or a ruby template taken in one would be left for the next.
        e().Edit25->setText(keptAdded);
        e().Edit43->setText(keptRuby);
        load(c.page);
        e().CheckBox23->setChecked(false);
        e().Button54Click();
        e().CheckBox23->setChecked(true);
        EXPECT_EQ(e().Edit25->Text(), c.added);
        EXPECT_EQ(e().Edit43->Text(), c.ruby);
    }
}

} // namespace
} // namespace mirelo::testing
