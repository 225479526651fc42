// The live-caption look around a slide show: a slide page from a peer saves
// it into the switch file, the first caption line afterwards brings it back;
// with "表示ﾌﾗｯｼｭを防止" on only the look travels, with it off every setting.
#include "station.h"

#include "display-edition/tool_windows/second_monitor_window.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mirelo::testing {
namespace {

// Sets up one display station and a raw peer that speaks to it on two ports, then compares what
// the station wrote to disk with what its controls hold later. A test sets a look, sends a slide
// page so that the station writes the file, alters the controls or the file, and sends a caption
// line so that the station reads the file again. That order matters, because the file is written
// on leaving the live state and read on returning to it. CheckBox47 selects how much is written
// and how much is taken back.
constexpr int kTextPort = 6711;
constexpr int kSlidePort = 6733;

struct LiveLookAroundSlides : ::testing::Test {
    Group g;
    std::unique_ptr<RawPeer> x;
    std::filesystem::path switchFile;
    void SetUp() override
    {
        g.add("A");
        g.settle();
        x = std::make_unique<RawPeer>(g);
        setMembers(*g.s[0], {{"192.168.1.99", false}}); // slide pages come from a slot
        switchFile = std::filesystem::path(g.s[0]->folder.path().toStdString()) /
                     text::toUtf8(sj("リアル・スライド切替.dp9"));
    }
    display::Tvesk2e& w() { return g.w(0); }
    Station& station() { return *g.s[0]; }
    void slidePage() { x->send(kSlidePort, "slide page"); }
    void captionLine(const std::string& text) { x->send(kTextPort, text); }
    // The live look of the test: window, font, background and edging.
    void setLook(int width, int height, int size, ui::Color fontColour, ui::Color background, bool edged,
                 const std::string& edgeWidth)
    {
        // The position is 10, 20 for each look, which gives the file its 003:10 and 002:20.
        w().setBounds(10, 20, width, height);
        // Starting from the font in place changes size and colour only; the font name that key 007
        // expects is the one already there.
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = size;
        f.Color = fontColour;
        w().RichEdit2->setFont(f);
        w().RichEdit2->setColor(background);
        w().CheckBox9->setChecked(edged);
        w().Edit21->setText(edgeWidth);
        // The file holds colours in decimal: 0x00FF00 is saved as 65280 under key 276, and a font
        // colour of 0x0000FF as 255 under key 008.
        w().EdgeColour = 0x00FF00;
        g.lan.clock.runUntilIdle();
    }
    // Gives the permission bits alone, without the file type. If stat fails, the failure is
    // recorded and the zeroed struct yields 0, which matches no expected mode.
    int fileMode()
    {
        struct stat st {};
        EXPECT_EQ(::stat(switchFile.c_str(), &st), 0);
        return static_cast<int>(st.st_mode & 0777);
    }
};

TEST_F(LiveLookAroundSlides, TheLookComesBackWithTheFirstCaptionLineAndASecondPageKeepsTheFirstLook)
{
    ASSERT_TRUE(w().CheckBox47->Checked());
    setLook(700, 500, 30, 0x0000FF, 0x203040, true, "5");
    const std::string bracket = sj("『");
    slidePage();
    ASSERT_FALSE(w().realTimeDisplay());
    const std::string saved = readBytes(switchFile);
    // The comparison covers order and number as well: the header, then eleven lines of key, value
    // and description.
    EXPECT_EQ(settings::splitFileLines(saved),
              (std::vector<std::string>{settings::headerLine(), sj("000:500:ウィンドウの高さ"),
                                        sj("001:700:メインウィンドの幅"), sj("002:20:メインウィンドの縦位置"),
                                        sj("003:10:メインウィンドの横位置"), sj("007:ＭＳ Ｐゴシック:表示部のフォントの種類"),
                                        sj("008:255:表示部のフォントの色"), sj("009:30:表示部のフォントサイズ"),
                                        "010:" + text::intToStr(0x203040) + sj(":表示部の背景色"), sj("274:true:縁取り表示する"),
                                        sj("275:5:縁取り表示の縁取りの厚さ"), sj("276:65280:縁取りする色")}));

    // The slides change the look; a second page saves nothing over it.
    setLook(800, 600, 50, 0x000000, 0xFFFFFF, false, "1");
    // Key 102 is not among the eleven saved above, so this change has to survive the return to
    // live.
    w().Edit78->setText(bracket);
    slidePage();
    // Had the second page saved again, the file would now say 000:600 and 001:800.
    EXPECT_EQ(readBytes(switchFile), saved);

    captionLine("back to live");
    EXPECT_TRUE(w().realTimeDisplay());
    EXPECT_EQ(w().Width(), 700);
    EXPECT_EQ(w().Height(), 500);
    EXPECT_EQ(w().Left(), 10);
    EXPECT_EQ(w().Top(), 20);
    const ui::FontSpec f = w().RichEdit2->font();
    EXPECT_EQ(f.Size, 30);
    EXPECT_EQ(f.Color, 0x0000FF);
    EXPECT_EQ(w().RichEdit2->color(), 0x203040);
    // The dialogs and the drawing surfaces keep copies of colour and font, so the restore has to
    // reach them as well as RichEdit2.
    EXPECT_EQ(w().ColorDialog1.Color, 0x203040);
    EXPECT_EQ(w().ColorDialog7.Color, 0x0000FF);
    for (const ui::FontSpec& surface : std::initializer_list<ui::FontSpec>{
             w().FontDialog1.Font, w().Image1->Picture().Canvas().Font, w().Image2->Picture().Canvas().Font,
          station().program->secondMonitorWindow().Image2->Picture().Canvas().Font})
        EXPECT_EQ(surface.Size, 30);
    EXPECT_TRUE(w().CheckBox9->Checked());
    EXPECT_EQ(w().Edit21->Text(), "5");
    EXPECT_EQ(w().UpDown3->Position(), 5);
    EXPECT_EQ(w().EdgeColour, 0x00FF00);
    // Only the look came back.
    EXPECT_EQ(w().Edit78->Text(), bracket);
    EXPECT_NE(w().RichEdit2->Text().find("back to live"), std::string::npos);
}

TEST_F(LiveLookAroundSlides, WithFlashPreventionOffEverySettingGoesAndComesBackInAPrivateFile)
{
    w().CheckBox47->setChecked(false);
    const std::string bracket = w().Edit78->Text();
    setLook(700, 500, 30, 0x0000FF, 0x203040, true, "5");
    slidePage();
    // The header and 246 settings, against twelve lines in all when only the look is saved.
    EXPECT_EQ(settings::splitFileLines(readBytes(switchFile)).size(), 247u);
    // The whole set carries the pass phrase.
    EXPECT_EQ(fileMode(), 0600);

    setLook(800, 600, 50, 0x000000, 0xFFFFFF, false, "1");
    w().Edit78->setText(sj("『"));
    captionLine("back to live");
    EXPECT_EQ(w().RichEdit2->font().Size, 30);
    EXPECT_EQ(w().Width(), 700);
    EXPECT_TRUE(w().CheckBox9->Checked());
    // Here the bracket does come back, since key 102 was in the file and the whole file is
    // applied.
    EXPECT_EQ(w().Edit78->Text(), bracket);
}

TEST_F(LiveLookAroundSlides, AWholeFileRestoredAsTheLookTellsTheOtherKeysButNeverThePassPhrase)
{
    // Off while the page arrives, so that the file gets all settings; it goes on again before the
    // caption line, so that only the look is taken from that file.
    w().CheckBox47->setChecked(false);
    w().Edit1->setText("hidden-words");
    setLook(700, 500, 30, 0x0000FF, 0x203040, true, "5");
    slidePage();
    w().CheckBox47->setChecked(true);
    setLook(800, 600, 50, 0x000000, 0xFFFFFF, false, "1");
    // Taken just before the restore, so that the lines from here on are those the restore added.
    const int before = w().RichEdit3->lineCount();
    captionLine("back to live");

    EXPECT_EQ(w().RichEdit2->font().Size, 30);
    EXPECT_TRUE(w().CheckBox9->Checked());
    const std::vector<std::string> page = w().RichEdit3->lines();
    const std::vector<std::string> told(page.begin() + before, page.end());
    // Every key of the file but the header and the eleven of the look.
    // Every key of the file but the header, the eleven of the look and the
    // input panel's height, which a look made by hand may carry.
    EXPECT_EQ(told.size(), 247u - 13u);
    // A key that is passed over is told as key and value, without its description.
    EXPECT_NE(std::find(told.begin(), told.end(), "102:" + w().Edit78->Text()), told.end());
    // The line for key 807 is told too, but with nothing after the colon.
    EXPECT_NE(std::find(told.begin(), told.end(), "807:"), told.end());
    // Searches the whole page and not just the new lines, so the phrase may not have appeared
    // earlier either.
    EXPECT_EQ(w().RichEdit3->Text().find("hidden-words"), std::string::npos);
}

TEST_F(LiveLookAroundSlides, ARestoreStopsAtALineThatIsNoIntegerAndAWrongHeaderRestoresNothing)
{
    const bool edged = w().CheckBox9->Checked();
    // The page writes its own switch file, so the test's contents have to replace it afterwards.
    slidePage();
    station().writeFile(sj("リアル・スライド切替.dp9"),
                        settings::joinFileLines(std::vector<std::string>{settings::headerLine(), "275:5:x",
                                                                         "009:zz:x", "274:true:x"}));
    // The lines are applied in order: 275:5 takes effect, 009:zz ends the restore with a message,
    // and 274:true is never reached, so the edging box keeps its earlier state.
    captionLine("first");
    EXPECT_EQ(w().Edit21->Text(), "5");
    EXPECT_EQ(w().CheckBox9->Checked(), edged);
    EXPECT_EQ(station().dialogs.countContaining("zz"), 1);
    EXPECT_NE(w().RichEdit2->Text().find("first"), std::string::npos);

    // The first caption line put the station back to live; another page is needed before the file
    // is read again.
    slidePage();
    // One added space is enough to make the header wrong, and then 275:7 must not reach Edit21,
    // which stays at 5.
    station().writeFile(sj("リアル・スライド切替.dp9"),
                        settings::joinFileLines(std::vector<std::string>{settings::headerLine() + " ", "275:7:x"}));
    captionLine("second");
    EXPECT_EQ(w().Edit21->Text(), "5");
    EXPECT_EQ(w().RichEdit3->line(w().RichEdit3->lineCount() - 1), sj("表示設定ファイルのバージョンが違います"));
    // A refused file does not keep the station in the slide state.
    EXPECT_TRUE(w().realTimeDisplay());
}

} // namespace
} // namespace mirelo::testing
