// The desktop behind the caption screen covered with a colour, a picture or
// a web page: one cover at a time, placed over the primary screen or the
// monitor to its right, its picture and page only from the program folder
// or a web address, and the caption windows kept above it.
#include "fixtures.h"

#include "../../platform/ui/loopback_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <fstream>

namespace mirelo::testing {
namespace {

using ui::ScriptedDialogs;

// A settled display with its two cover windows at hand: the desktop cover, which serves both the
// colour and the picture, and the web cover. The helpers write into the station's own program
// folder, where bare file names are looked up.
struct Covers : SettledDisplay {
    std::filesystem::path folder() const { return std::filesystem::path(a.folder.path().toStdString()); }
    display::TForm9& desktop() { return p().desktopCoverWindow(); }
    display::TForm4& web() { return p().webCoverWindow(); }
    void writeFile(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories((folder() / name).parent_path());
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    // Unlike writeFile() this makes no folders, so a name with a folder needs that folder made
    // first. The ASSERT inside ends only this helper, not the test that called it.
    void writePicture(const std::string& name, QColor colour)
    {
        // The odd width of 7 is what the tests look for later to tell that this picture, and no
        // other, is loaded.
        QImage img(7, 5, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString((folder() / name).string()), "BMP"));
    }
    int errors() const
    {
        // Counts over everything shown since the dialogs were last cleared, so a test that wants
        // the errors of one step clears them before it.
        int n = 0;
        for (const ScriptedDialogs::Shown& s : a.dialogs.shown)
            n += s.kind == ScriptedDialogs::Kind::Error ? 1 : 0;
        return n;
    }
    // Reads the picture the cover was given, not the pixels on the screen, so it needs no painting
    // to have taken place.
    ui::Color coverPixel(int x, int y) { return desktop().Image1->Picture().Canvas().Pixels(x, y); }
};

TEST_F(Covers, OnlyOneCoverIsOnAtATime)
{
    w().CheckBox23->setChecked(false); // no notices in the way
    // The rows run as one sequence on the same display: each starts from the state the row before
    // left. The fourth row, for instance, switches the colour on while the page is up and expects
    // the page gone. The last one switches on the second monitor's box while the picture is up,
    // which takes every cover down.
    struct Step {
        ui::CheckBox* box;
        bool check;
        bool colour, picture, page; // the three switches afterwards
    } steps[] = {
        {w().CheckBox30, true, true, false, false}, {w().CheckBox31, true, false, true, false},
        {w().CheckBox20, true, false, false, true}, {w().CheckBox30, true, true, false, false},
        {w().CheckBox20, true, false, false, true}, {w().CheckBox20, false, false, false, false},
        {w().CheckBox31, true, false, true, false}, {w().CheckBox49, true, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.box->Name() + (s.check ? " on" : " off"));
        s.box->setChecked(s.check);
        EXPECT_EQ(w().CheckBox30->Checked(), s.colour);
        EXPECT_EQ(w().CheckBox31->Checked(), s.picture);
        EXPECT_EQ(w().CheckBox20->Checked(), s.page);
        // Colour and picture share one window, so it stays visible when one of them takes over
        // from the other; the page has a window of its own.
        EXPECT_EQ(desktop().Visible(), s.colour || s.picture);
        EXPECT_EQ(web().Visible(), s.page);
    }
}

TEST_F(Covers, TheColourCoverFillsThePrimaryScreenBorderlessBelowTheCaptionWindows)
{
    // A single screen of a size unlike the usual 1024 by 768, so that the bounds below can only
    // come from this list.
    a.screens.list = {app::ScreenGeometry{0, 0, 800, 600, 96}};
    // The red byte is the lowest in these colours: 0x0000FF is red, 0x00FF00 green.
    w().ColorDialog6.Color = 0x0000FF;
    // Opened before the cover, so that there is a second window the cover has to bring back above
    // itself.
    w().CheckBox38->setChecked(true);
    w().CheckBox30->setChecked(true);
    EXPECT_TRUE(desktop().Visible());
    EXPECT_TRUE(desktop().BorderNone());
    EXPECT_EQ(desktop().Left(), 0);
    EXPECT_EQ(desktop().Top(), 0);
    EXPECT_EQ(desktop().Width(), 800);
    EXPECT_EQ(desktop().Height(), 600);
    EXPECT_EQ(desktop().Image1->Width(), 800);
    EXPECT_EQ(coverPixel(0, 0), 0x0000FF);
    // The last pixel of an 800 by 600 cover, counted from zero; together with the first it shows
    // that the fill reaches both corners.
    EXPECT_EQ(coverPixel(799, 599), 0x0000FF);
    EXPECT_TRUE(w().Visible());
    // Shown again after the cover, the second monitor's window is above it.
    EXPECT_TRUE(p().secondMonitorWindow().Visible());
}

TEST_F(Covers, OnTheSecondMonitorTheCoverStartsAtThePrimaryWidthAndTheMainWindowStaysPut)
{
    w().CheckBox23->setChecked(false);
    w().Show();
    // A place away from the origin, so that a main window moved along with the cover would show up
    // in the checks below.
    w().setBounds(30, 40, 640, 480);
    // Has to come before the covers: switching this box on takes down a cover that is already up.
    w().CheckBox49->setChecked(true);
    for (ui::CheckBox* cover : {w().CheckBox30, w().CheckBox31}) {
        SCOPED_TRACE(cover->Name());
        cover->setChecked(true);
        EXPECT_EQ(desktop().Left(), 1024);
        EXPECT_EQ(desktop().Width(), 1024);
        EXPECT_EQ(w().Left(), 30);
        EXPECT_EQ(w().Top(), 40);
        // The main window's left edge is kept here while the cover is up, and still reads 30 when
        // the second cover has replaced the first.
        EXPECT_EQ(w().CoverReturn.coverReturnLeft(), 30);
    }
    w().CheckBox20->setChecked(true);
    EXPECT_EQ(web().Left(), 1024);
    EXPECT_EQ(web().Height(), 768);
    EXPECT_EQ(w().Left(), 30);
}

TEST_F(Covers, SwitchingTheSecondMonitorCoverOnSwitchesEveryCoverOffWithItsNotice)
{
    w().CheckBox30->setChecked(true);
    // Drops what the colour cover may have shown, so that the count below belongs to the second
    // monitor's box alone.
    a.dialogs.clear();
    w().CheckBox49->setChecked(true);
    EXPECT_FALSE(w().CheckBox30->Checked());
    EXPECT_FALSE(desktop().Visible());
    EXPECT_EQ(a.dialogs.countContaining(sj("＜「２ｎｄモニタをカバー」を使う場合の注意＞")), 1);
    // Off again, it does nothing else.
    a.dialogs.clear();
    w().CheckBox49->setChecked(false);
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(Covers, TheCoverColourButtonTakesTheCoverDownAndKeepsTheChoiceForNextTime)
{
    w().CheckBox30->setChecked(true);
    // The scripted dialogs hand out queued answers, so the answer is pushed before the click. The
    // later click has none queued and counts as a cancel.
    a.dialogs.colorAnswers.push_back(0x00FF00);
    w().Button7->Click();
    EXPECT_FALSE(w().CheckBox30->Checked());
    EXPECT_FALSE(desktop().Visible());
    EXPECT_EQ(w().ColorDialog6.Color, 0x00FF00);
    // The button left the cover down, so it has to be switched on again before the new colour can
    // be seen on it.
    w().CheckBox30->setChecked(true);
    EXPECT_EQ(coverPixel(10, 10), 0x00FF00);
    // A cancel keeps the colour.
    w().Button7->Click();
    EXPECT_EQ(w().ColorDialog6.Color, 0x00FF00);
}

TEST_F(Covers, ThePictureButtonLoadsTheFourExtensionsAndNamesEveryChoice)
{
    // One file for each outcome: a picture that loads, a .jpg whose bytes are no picture, and an
    // extension the button does not load at all.
    writePicture("red.bmp", Qt::red);
    writeFile("broken.jpg", "not a picture");
    writeFile("other.png", "whatever");

    a.dialogs.fileAnswers.push_back(folder() / "red.bmp");
    w().CheckBox31->setChecked(true);
    w().Button78->Click();
    EXPECT_FALSE(w().CheckBox31->Checked()) << "the picture cover is taken down first";
    ASSERT_EQ(a.dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.filesAsked[0].DefaultExt, "bmp");
    EXPECT_EQ(a.dialogs.filesAsked[0].FileName, sj("背景.jpg"));
    EXPECT_EQ(a.dialogs.filesAsked[0].Filter, sj("JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(w().Label6->Caption(), "red.bmp");
    EXPECT_EQ(w().Image7->Picture().Width(), 7);
    EXPECT_FALSE(w().CheckBox31->Checked()) << "not switched on again";

    // The picture stretched over the whole cover.
    w().CheckBox31->setChecked(true);
    // The 7 by 5 red picture covers both the first and the last pixel of 1024 by 768, so it was
    // stretched and not just placed in a corner.
    EXPECT_EQ(coverPixel(0, 0), 0x0000FF);
    EXPECT_EQ(coverPixel(1023, 767), 0x0000FF);

    struct Case {
        const char* name;
        int errorsShown;
    } cases[] = {{"other.png", 0}, {"broken.jpg", 1}};
    // Both choices are named in the label and both leave the red picture loaded. Only the broken
    // .jpg reports an error, since loading it is tried; the .png is passed over silently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.dialogs.clear();
        a.dialogs.fileAnswers.push_back(folder() / c.name);
        w().Button78->Click();
        EXPECT_EQ(w().Label6->Caption(), c.name);
        EXPECT_EQ(w().Image7->Picture().Width(), 7) << "the picture stays";
        EXPECT_EQ(errors(), c.errorsShown);
    }
}

TEST_F(Covers, WithNoPictureLoadedThePictureCoverShowsAnEmptyStretch)
{
    // The colour cover goes first so that the shared window already holds a green fill when the
    // picture cover takes it over with nothing loaded.
    w().ColorDialog6.Color = 0x00FF00;
    w().CheckBox30->setChecked(true);
    ASSERT_TRUE(w().Image7->Picture().Empty());
    w().CheckBox31->setChecked(true);
    EXPECT_TRUE(desktop().Visible());
    EXPECT_EQ(desktop().Image1->Picture().Width(), 1024);
}

TEST_F(Covers, AClickOnTheDesktopCoverRaisesTheMainWindowAndTheOpenToolWindowsOnly)
{
    w().Show();
    p().liaisonWindow().Show();
    w().CheckBox30->setChecked(true);
    // Calls the click handler itself; the window events that follow from it are delivered by the
    // next line, before the active window is read.
    desktop().Image1Click();
    QApplication::processEvents();
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(p().liaisonWindow().Visible());
    // Raising must not show a window that was closed. The element type is spelled out so that the
    // address of each window converts to a pointer to the common base.
    for (const ui::Form* hidden : std::initializer_list<const ui::Form*>{
             &p().eightPersonMonitorWindow(), &p().functionKeyMemoWindow(), &p().karaokeRemoteWindow(),
             &p().telopWindow(), &p().secondMonitorWindow()})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    // The open tool window was raised last.
    EXPECT_EQ(QApplication::activeWindow(), p().liaisonWindow().widget());
}

TEST_F(Covers, TheWebCoverTurnsTheFrontSwitchOnAndSaysSo)
{
    w().CheckBox20->setChecked(true);
    EXPECT_TRUE(w().CheckBox19->Checked());
    EXPECT_TRUE(w().Topmost());
    EXPECT_EQ(a.dialogs.count(sj("「表示２」ページの\n「パワーポイントの前面に表示」のチェック\nを入れました。")), 1);
    EXPECT_TRUE(web().Visible());
    EXPECT_TRUE(web().BorderNone());
    EXPECT_EQ(web().WebBrowser1->Width(), 1024);
}

TEST_F(Covers, TheWebCoverLoadsAWebAddressOrABareFileOfTheProgramFolderAndNothingElse)
{
    w().CheckBox23->setChecked(false);
    writeFile("page.html", "<html><title>p</title></html>");
    writeFile("sub/page.html", "<html></html>");
    const std::string page = (folder() / "page.html").string();
    // A bare name loads only if the file is in the program folder, and a web address only with a
    // lower-case http scheme. The file in "sub" exists, so its row shows that the folder in the
    // name is what gets it refused. An address that loads nothing still puts the cover up.
    struct Case {
        const char* address;
        std::string loads; // empty: nothing, the last page stays
    } cases[] = {
        {"page.html", page},
        {"http://127.0.0.1:9/a.html", "http://127.0.0.1:9/a.html"},
        {"missing.html", ""},
        {"HTTP://127.0.0.1:9/b.html", ""},
        {"https://127.0.0.1:9/c.html", ""},
        {"sub/page.html", ""},
        {"../page.html", ""},
        {"", ""},
    };
    // Carries the last page that did load from row to row: after the second row it stays at the
    // address ending in a.html.
    std::string last;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        w().Edit16->setText(sj(c.address));
        // Entering a new address takes the cover down, so this is a real switch-on, and with it a
        // new attempt to load, in each round.
        w().CheckBox20->setChecked(true);
        if (!c.loads.empty())
            last = c.loads;
        EXPECT_EQ(web().WebBrowser1->LocationURL(), last);
        EXPECT_TRUE(web().Visible());
    }
    // An absolute path is no bare name either, even to a file that exists.
    w().Edit16->setText(sj(page));
    w().CheckBox20->setChecked(true);
    EXPECT_EQ(web().WebBrowser1->LocationURL(), last);
}

TEST_F(Covers, ANewAddressTakesTheWebCoverDownAndTheHtmlButtonPutsABareName)
{
    w().CheckBox20->setChecked(true);
    w().Edit16->setText("http://127.0.0.1/");
    EXPECT_FALSE(w().CheckBox20->Checked());
    EXPECT_FALSE(web().Visible());

    w().CheckBox20->setChecked(true);
    // The chosen file lies outside the program folder and need not exist: only its name goes into
    // the box, without the path.
    a.dialogs.fileAnswers.push_back(std::filesystem::path("/somewhere/else") / text::toUtf8(sj("背景.html")));
    w().Button27->Click();
    EXPECT_FALSE(w().CheckBox20->Checked());
    EXPECT_EQ(w().Edit16->Text(), sj("背景.html"));
    ASSERT_EQ(a.dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.filesAsked[0].DefaultExt, "html");
    EXPECT_EQ(a.dialogs.filesAsked[0].FileName, sj("背景.html"));
    EXPECT_EQ(a.dialogs.filesAsked[0].Filter, sj("htmlとhtmファイル|*.htm*|全てのファイル(*.*)|*.*"));
}

TEST_F(Covers, CoverPicturesAndPagesFromTheSettingsAreBareNamesOfTheProgramFolder)
{
    w().CheckBox23->setChecked(false);
    writePicture("ok.bmp", Qt::green);
    writeFile("ok.html", "<html></html>");
    // The folder has to be there before the picture is saved into it.
    std::filesystem::create_directories(folder() / "sub");
    writePicture("sub/deep.bmp", Qt::green);
    // Builds a settings text of the header line and the given lines and applies it the way a
    // loaded one would be. The memo is emptied first, so lines of an earlier call do not come
    // back.
    auto apply = [&](std::initializer_list<std::string> lines) {
        w().SettingsMemo->clear();
        w().SettingsMemo->addLine(settings::headerLine());
        for (const std::string& l : lines)
            w().SettingsMemo->addLine(l);
        w().ApplySettingsFromMemo();
    };
    // The picture does exist at that place, so an empty result means the name was refused and not
    // that the file was missing.
    apply({"271:" + std::string("sub/deep.bmp") + ":x"});
    EXPECT_TRUE(w().Image7->Picture().Empty()) << "a name with a folder is refused";
    apply({"271:ok.bmp:x"});
    EXPECT_EQ(w().Image7->Picture().Width(), 7);

    // The absolute path is refused but the switch after it still works: the cover is on with no
    // page in it.
    apply({"404:/etc/hostname:x", "405:true:x"});
    EXPECT_TRUE(w().CheckBox20->Checked());
    EXPECT_EQ(web().WebBrowser1->LocationURL(), "");
    // The switch goes off and the new name goes in before the switch goes on again, since
    // switching on is what loads the page.
    apply({"405:false:x", "404:ok.html:x", "405:true:x"});
    EXPECT_EQ(web().WebBrowser1->LocationURL(), (folder() / "ok.html").string());
}

// ---------------------------------------------------------------------------
// The pages themselves, where the build has a browser engine

TEST_F(Covers, TheWebCoverShowsALocalPageAndAPageFromLoopbackAndRaisesTheCaptionWindowsAsTheyLoad)
{
    if (!ui::WebBrowser::available())
        GTEST_SKIP() << "built without Qt WebEngine (qt6-webengine-dev): the web cover stays blank";
    w().CheckBox23->setChecked(false);
    writeFile("cover.html", "<html><head><title>Local cover</title></head><body>cover</body></html>");
    LoopbackPage served("<html><head><title>Served cover</title></head><body>served</body></html>");
    int raises = 0;
    // Only open tool windows are raised above a cover, so one is opened here and its activations
    // are counted.
    p().liaisonWindow().Show();
    p().liaisonWindow().OnActivate = [&raises]() { ++raises; };

    struct Case {
        std::string address;
        const char* title;
    } cases[] = {{"cover.html", "Local cover"}, {served.address(), "Served cover"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        w().Edit16->setText(sj(c.address));
        w().CheckBox20->setChecked(true);
        // The browser loads in real time through the event loop, not on the virtual clock, hence a
        // real limit of 30 seconds. The page's title tells which of the two pages has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return web().WebBrowser1->LocationName() == c.title; }, 30000))
            << web().WebBrowser1->LocationName();
    }
    // How many raises a load brings is left open; that there was at least one is what counts.
    EXPECT_GT(raises, 0);
}

} // namespace
} // namespace mirelo::testing
