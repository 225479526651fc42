// The slide pre-roll window's pages on the main window's display: the shown
// page rendered into the display and the thumbnail, "表示" and "消去", a
// page handed to the window (a received one) drawn without touching the
// shown page, at most one box for it, the frameless slide screen, and the
// page video on the main window's display panel.
#include "fixtures.h"
#include "tool_windows/media_station.h"

#include "suite/slides/slide_engine.h"
#include "suite/slides/slide_file.h"

#include "../../fixtures/events_until.h"
#include "../../fixtures/motion_jpeg_avi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr ui::Color kBlue = 0xFF0000;
namespace fs = std::filesystem;

// Display A alone with the scripted media player (or the system's),
// past its start-up timer.
struct SlidePage : ::testing::Test {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    std::unique_ptr<media::MediaPlayer> systemPlayer;
    void SetUp() override { start(a.player); }
    void start(media::MediaPlayer& player)
    {
        ASSERT_TRUE(startWithPlayer(a, lan.clock, player));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::TForm3& f() { return a.program->slidePreRollWindow(); }
    ui::Color at(int x, int y) { return w().Image2->Picture().Canvas().Pixels(x, y); }
    // The shown page, as the editing controls would leave it.
    void showPage(const std::string& page, const Lines& records)
    {
        f().Edit7->setText(page);
        f().RichEdit1->setText(slides::slideFileText(records));
    }
    int boxes() const
    {
        int n = 0;
        for (const ui::ScriptedDialogs::Shown& s : a.dialogs.shown)
            n += s.kind != ui::ScriptedDialogs::Kind::Error;
        return n;
    }
    int explained(const std::string& cp932) const
    {
        int n = 0;
        for (const std::string& line : a.w().RichEdit3->lines())
            n += line.find(cp932) != std::string::npos;
        return n;
    }
};

std::string red(const char* more = ",,,,,,,,,,,,,,,") { return std::string("-red,255") + more; }

TEST_F(SlidePage, RenderPageDrawsTheShownPageAndCopiesItIntoTheThumbnail)
{
    ASSERT_FALSE(w().Image2->Picture().Empty());
    showPage(red(), {sj("字,10,10,36,16777215,0,2,,,,")});
    f().CheckBox11->setChecked(false);
    f().RenderPage();
    EXPECT_NE(at(1, 1), ui::clRed);

    f().CheckBox11->setChecked(true);
    f().Button1->Click();
    EXPECT_EQ(at(1, 1), ui::clRed);
    EXPECT_EQ(w().RichEdit2->color(), ui::clRed);
    const ui::Bitmap& thumbnail = f().Image1->Picture();
    EXPECT_EQ(thumbnail.Width(), 161);
    EXPECT_EQ(thumbnail.Height(), 94);
    EXPECT_EQ(thumbnail.Canvas().Pixels(0, 0), ui::clRed);
    EXPECT_EQ(thumbnail.Canvas().Pixels(160, 93), ui::clRed);
    // The text went down in white with its black edge.
    int white = 0, black = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 80; ++y) {
            white += at(x, y) == ui::clWhite;
            black += at(x, y) == ui::clBlack;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(black, 20);
}

TEST_F(SlidePage, EraseFillsWithTheDisplayColourEvenWhenNotShownHere)
{
    f().CheckBox11->setChecked(false);
    showPage("-blue,16711680,,,,,,,,,,,,,,,", {"text,10,10,36,255,,,,,,"});
    f().Button2->Click();
    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(w().Image2->Picture().Width() - 1, 0), kBlue);
    EXPECT_EQ(f().Image1->Picture().Canvas().Pixels(80, 40), kBlue);
}

TEST_F(SlidePage, AHeldPageIsDrawnWithoutTouchingTheShownPage)
{
    const std::string shownLine = f().Edit7->Text();
    const Lines shownRecords = f().RichEdit1->lines();
    const Lines buffer = f().RichEdit2->lines();
    const QImage thumbnail = f().Image1->Picture().image();

    f().DrawHeldPage(red(), {"a,100,60,24,0,,,,,,"});
    EXPECT_EQ(at(1, 1), ui::clRed);
    EXPECT_EQ(f().Edit7->Text(), shownLine);
    EXPECT_EQ(f().RichEdit1->lines(), shownRecords);
    EXPECT_EQ(f().Image1->Picture().image(), thumbnail);
    f().StorePage();
    EXPECT_EQ(f().RichEdit2->lines(), buffer);
    // What the lines carry goes on to the next received page.
    f().DrawHeldPage("-next,stay,,,,,,,,,,,,,,,", {"b,,,,,,,,,,"});
    EXPECT_EQ(f().LineCarry().CarryX, 100);
    EXPECT_EQ(f().LineCarry().CarrySize, 24);
}

TEST_F(SlidePage, AHeldPageRaisesOneBoxAndExplainsTheRest)
{
    w().CheckBox23->setChecked(true);
    const std::string commas(21, ',');
    f().DrawHeldPage(red() + ",,,,", {"a" + commas, "b" + commas});
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(explained(slides::tooManyCommasText()), 4);

    // A conversion error after the box goes to the page too.
    a.dialogs.clear();
    f().DrawHeldPage(red() + ",,,,", {"a,x,,,,,,,,,"});
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(explained(sj("整数ではありません")), 1);
    // Alone, it is the caller's to report.
    a.dialogs.clear();
    EXPECT_THROW(f().DrawHeldPage(red(), {"a,x,,,,,,,,,"}), text::ConvertError);
    EXPECT_EQ(boxes(), 0);

    // The window's own page keeps every message.
    a.dialogs.clear();
    showPage(red() + ",,,,", {"a" + commas, "b" + commas});
    f().RenderPage();
    EXPECT_EQ(boxes(), 5);
}

TEST_F(SlidePage, TheSlideScreenRendersTheShownPage)
{
    showPage(red(), {});
    w().EnterSlideDisplayMode();
    EXPECT_EQ(at(3, 3), ui::clRed);
    EXPECT_TRUE(w().Image2->Visible());
    EXPECT_EQ(f().Image1->Picture().Canvas().Pixels(3, 3), ui::clRed);
}

TEST_F(SlidePage, AHugeWindowFromAPageIsHeldToTheDesktop)
{
    f().DrawHeldPage("-big,,,2000000000,2000000000,2000000000,2000000000,,,,,,,,,,", {});
    const app::ScreenGeometry desktop = a.screens.desktop();
    EXPECT_LE(w().Width(), desktop.width);
    EXPECT_LE(w().Height(), desktop.height);
    EXPECT_LE(w().Left(), desktop.left + desktop.width);
    EXPECT_LE(w().Image2->Picture().Width(), 4 * desktop.width);
    EXPECT_LE(w().Image2->Picture().Height(), 4 * desktop.height);
}

TEST_F(SlidePage, ABackgroundFillsTheWindowThePageGivesNotTheWholeBitmap)
{
    // Left half red, right half blue; the page puts the window at 640 x 480
    // while the display's bitmap keeps its size from creation.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(img.save(QString::fromStdString((folderOf(a) / "halves.bmp").string()), "BMP"));
    ASSERT_GT(w().Image2->Picture().Width(), 640);
    f().DrawHeldPage("-halves,clWhite,halves.bmp,0,0,640,480,,,,,,,,,,", {});
    EXPECT_EQ(w().Image2->Width(), 640);
    EXPECT_EQ(at(310, 240), ui::clRed);
    EXPECT_EQ(at(330, 240), kBlue);
    EXPECT_EQ(at(630, 470), kBlue);
    // "同じ" stretches it over the same part again.
    f().DrawHeldPage(std::string("-same,clWhite,") + sj("同じ") + ",,,,,,,,,,,,,,", {});
    EXPECT_EQ(at(310, 240), ui::clRed);
    EXPECT_EQ(at(330, 240), kBlue);
}

TEST_F(SlidePage, PicturesAndBackgroundsComeFromTheProgramFolderOnly)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QString::fromStdString((folderOf(a) / "bg.bmp").string()), "BMP"));
    f().DrawHeldPage("-bg,clWhite,bg.bmp,,,,,,,,,,,,,,", {"bg.bmp,10,10,,,,,,20,20,"});
    EXPECT_EQ(at(30, 30), kBlue);
    EXPECT_EQ(w().Label152->Caption(), "bg.bmp");
    EXPECT_EQ(w().Image5->Picture().Canvas().Pixels(1, 1), kBlue);
    EXPECT_EQ(f().Image2->Picture().Canvas().Pixels(1, 1), kBlue);

    // A picture beyond the bounds: nothing, and one line each.
    std::string big = "BM";
    const auto put = [&big](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            big.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(54 + 64, 4), put(0, 4), put(54, 4), put(40, 4), put(16000, 4), put(16000, 4), put(1, 2), put(24, 2);
    for (int i = 0; i < 6; ++i)
        put(0, 4);
    big.append(64, '\x7f');
    a.writeFile("big.bmp", big);
    f().DrawHeldPage("-big,clWhite,big.bmp,,,,,,,,,,,,,,", {"big.bmp,10,10,,,,,,20,20,"});
    EXPECT_EQ(at(15, 15), ui::clWhite);
    EXPECT_EQ(w().Label152->Caption(), "bg.bmp");
    EXPECT_EQ(explained(sj("8192×8192")), 2);
}

// ---------------------------------------------------------------------------
// The page video on the main window's display panel.

TEST_F(SlidePage, TheVideoShowsOnTheDisplayPanelAndPlaysOffTheEditingTab)
{
    EXPECT_EQ(a.player.display, w().Panel2);
    a.writeFile("v.avi", "RIFF....AVI LIST");
    f().DrawHeldPage("-v,stay,,,,,,v.avi,play,100,100,240,320,,,,", {});
    EXPECT_EQ(a.player.state(), media::PlayState::Playing);
    EXPECT_EQ(a.player.displayRect(), (media::DisplayRect{100, 100, 320, 240}));
    EXPECT_TRUE(f().RadioButton42->Checked());
    EXPECT_TRUE(f().RadioButton51->Checked());
    EXPECT_EQ(f().Edit32->Text(), "v.avi");
    EXPECT_TRUE(f().VideoOpen());
    EXPECT_EQ(f().OpenedVideoFile(), "v.avi");

    f().DrawHeldPage("-s,stay,,,,,,,stop,,,,,,,,", {});
    EXPECT_EQ(a.player.state(), media::PlayState::Stopped);
    EXPECT_EQ(f().VideoRect().left, a.screens.primary().width + 20);
    EXPECT_TRUE(f().RadioButton44->Checked());

    // A pause page checks "一時停止" and draws no line.
    f().DrawHeldPage("-p,255,,,,,,,pause,,,,,,,,", {"x,10,10,,,,,,,,"});
    EXPECT_TRUE(f().RadioButton43->Checked());
    EXPECT_NE(at(1, 1), ui::clRed);
}

TEST_F(SlidePage, OnTheEditingTabPlayDrawsTheFrameAndAMissingVideoIsTold)
{
    a.writeFile("v.avi", "RIFF....AVI LIST");
    w().CheckBox23->setChecked(true);
    f().PageControl1->setActivePage(f().TabEdit);
    showPage("-v,clWhite,,,,,,v.avi,play,20,20,100,200,,,,", {});
    f().RenderPage();
    EXPECT_NE(a.player.state(), media::PlayState::Playing);
    EXPECT_EQ(at(20, 20), ui::clRed);
    EXPECT_EQ(at(25, 25), ui::clWhite);

    showPage("-v,,,,,,,gone.avi,play,,,,,,,,", {});
    f().RenderPage();
    EXPECT_EQ(boxes(), 1);
    ASSERT_FALSE(a.dialogs.shown.empty());
    EXPECT_EQ(a.dialogs.shown.back().text, slides::missingVideoText());
    // Off the tab, a missing video is only missing.
    f().PageControl1->setActivePage(f().TabShowSend);
    f().RenderPage();
    EXPECT_EQ(boxes(), 1);
}

TEST_F(SlidePage, AFileThatIsNoVideoGetsTheExclamationBox)
{
    a.writeFile("bad.avi", "RIFF....AVI LIST");
    a.player.refusedNames = {"bad.avi"};
    f().DrawHeldPage("-v,stay,,,,,,bad.avi,play,,,,,,,,", {});
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Box);
    EXPECT_EQ(a.dialogs.shown[0].text, slides::notAVideoText());
    EXPECT_TRUE(f().RadioButton50->Checked());
    EXPECT_FALSE(f().VideoOpen());
}

// The system's player, where the build has one: the video's frames reach
// the main window's display panel at the page's rectangle, and a "stop"
// page takes them off it.
struct SlidePageRealVideo : SlidePage {
    void SetUp() override
    {
        systemPlayer = media::makeSystemMediaPlayer();
        if (!systemPlayer->showsVideo())
            GTEST_SKIP() << "built without Qt Multimedia (qt6-multimedia-dev): no video shows";
        start(*systemPlayer);
    }
    void TearDown() override
    {
        a.program.reset();
        systemPlayer.reset();
    }
    QImage shown() { return w().Panel2->widget()->grab().toImage(); }
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
};

TEST_F(SlidePageRealVideo, APlayPageShowsTheVideoAtItsRectangleAndStopTakesItOff)
{
    QFile out(QString::fromStdString((folderOf(a) / "red.avi").string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(motionJpegAvi(64, 48, QColor(255, 0, 0)));
    out.close();
    w().Show();
    w().setBounds(0, 0, 800, 600);
    f().DrawHeldPage("-v,stay,,,,,,red.avi,play,100,100,240,320,,,,", {});
    ASSERT_TRUE(f().VideoOpen());
    EXPECT_EQ(systemPlayer->displayRect(), (media::DisplayRect{100, 100, 320, 240}));
    EXPECT_TRUE(eventsUntil([&] {
        const QImage now = shown();
        return isRed(now.pixel(110, 110)) && isRed(now.pixel(410, 330));
    })) << "a frame of the video's colour fills the rectangle";
    EXPECT_FALSE(isRed(shown().pixel(90, 90)));

    f().DrawHeldPage("-s,stay,,,,,,,stop,,,,,,,,", {});
    EXPECT_EQ(systemPlayer->state(), media::PlayState::Stopped);
    EXPECT_TRUE(eventsUntil([&] { return !isRed(shown().pixel(200, 200)); })) << "moved off the screen";
}

} // namespace
} // namespace mirelo::testing
