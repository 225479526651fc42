// Slide pages on a real X screen, the display edition in host 1 of a test
// LAN and a scripted member (its partner) in host 2:
// - with a window manager, "スライド前ロール" takes the main window's frame
//   away and the pages drawn on its display show on the screen, the page
//   video too (with MIRELO_E2E_PICTURES set, the picture slide-page.png
//   is taken here);
// - without one, a page that places the window moves it only once the page
//   is complete, a host that is no member moves nothing, and the next
//   caption line gives the window its place and size back;
// - with a window manager, a page that asks the bare slide screen for
//   (0,0) puts the screen's top-left pixel there, the first page after
//   the switch as every later one.
#include "host_tap.h"
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "../fixtures/motion_jpeg_avi.h"
#include "platform/media/media_player.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kSlidePort = 6733;
constexpr int kTextPort = 6711;
const std::string kSwitchFile = "リアル・スライド切替.dp9";

// The main window of the display edition, once its start-up timer has
// closed the splash; empty when it never came.
QString displayPastStartup(const XScreen& screen, qint64 pid)
{
    QString id;
    waitUntil(
        [&] {
            id = screen
                     .xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                           QStringLiteral("Ｍｉｒｅｌｏ")})
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        },
        kPatientMs, 200);
    if (id.isEmpty() || !screen.waitForNoWindow(QStringLiteral("^splash$")))
        return {};
    return id;
}

// A page, one datagram a line, from the partner's host to the program's
// slide port; each waits until the one before has been read.
void sendPage(const ScriptedPartner& from, qint64 pid, const std::string& to, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines) {
        waitUntilTaken(pid, kSlidePort);
        from.sendTo(to, kSlidePort, text::sj(l));
    }
    waitUntilTaken(pid, kSlidePort);
}

struct ProgramFolder {
    QTemporaryDir dir;
    std::filesystem::path path() const { return dir.path().toStdString(); }
    QProcessEnvironment environment(const XScreen& screen) const
    {
        QProcessEnvironment e = screen.programEnvironment();
        e.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), dir.path());
        return e;
    }
    bool has(const std::string& utf8Name) const { return std::filesystem::exists(path() / utf8Name); }
};

// The display edition started with the folder's files and paired with a
// scripted partner on host 2; "スライド前ロール" on the page "補助Ｗ"
// (seven pages on, the page's left edge 2 pixels in, its top 24 pixels
// down) opens its slide window and takes the main window's frame away, the
// slide screen; the slide window goes aside to (760, 40), off it.
struct SlideScreenShown {
    QProcess* program = nullptr;
    QString main;
    std::unique_ptr<ScriptedPartner> partner;
    QString slideWindow;
};

void showSlideScreen(XScreen& screen, TestLan& lan, const ProgramFolder& folder, SlideScreenShown& out)
{
    out.program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), folder.environment(screen));
    out.main = displayPastStartup(screen, out.program->processId());
    ASSERT_FALSE(out.main.isEmpty()) << out.program->readAll().toStdString();
    out.partner = std::make_unique<ScriptedPartner>(lan.namespacePath(2));
    ASSERT_TRUE(out.partner->ok());
    ASSERT_TRUE(out.partner->becomePartner(lan.address(2), lan.address(1), kPatientMs));
    const QString& main = out.main;
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "the main window has no frame";

    screen.activate(main);
    const QPoint origin = screen.clientArea(main).topLeft();
    ASSERT_TRUE(screen.turnPages(7));
    screen.click(origin.x() + 2 + 320 + 8 + 60, origin.y() + 24 + 296 + 18 + 12);
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("スライド前ロール")));
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "the slide screen kept its frame";
    out.slideWindow = screen.windowNamed(QStringLiteral("スライド前ロール"));
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), out.slideWindow, QStringLiteral("760"),
                QStringLiteral("40")});
}

TEST(SlidePageEndToEnd, TheSlideScreenDropsTheFrameAndShowsThePagesDrawnOnTheDisplay)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 900);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    ProgramFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    // The page's background: a gradient of blues, as a JPEG in the program
    // folder.
    {
        QImage bg(640, 480, QImage::Format_RGB32);
        QPainter p(&bg);
        QLinearGradient g(0, 0, 640, 480);
        g.setColorAt(0, QColor(10, 30, 90));
        g.setColorAt(1, QColor(40, 110, 170));
        p.fillRect(bg.rect(), g);
        p.end();
        ASSERT_TRUE(bg.save(QString::fromStdString((folder.path() / "haikei.jpg").string()), "JPG"));
    }

    SlideScreenShown display;
    ASSERT_NO_FATAL_FAILURE(showSlideScreen(screen, lan, folder, display));
    QProcess* program = display.program;
    const QString main = display.main;
    const std::string at = lan.address(1);
    ScriptedPartner& partner = *display.partner;
    const QString slideWindow = display.slideWindow;
    const QRect shown = screen.clientArea(main);
    ASSERT_FALSE(shown.intersects(screen.clientArea(slideWindow))) << "the slide window covers the slide screen";

    // A page with the background, an edged text and a turned line.
    const QImage before = screen.settled();
    sendPage(partner, program->processId(), at,
             {"-見本,0,haikei.jpg,,,,,,,,,,,,,,", "字幕の見本,40,60,36,clYellow,0,3,,,,",
              "斜めの行です,180,360,28,clWhite,255,2,30,,,", "$set$"});
    const QImage page = screen.waitForChange(before, shown, 2000);
    ASSERT_FALSE(page.isNull()) << "the page never showed";
    const QImage settledPage = screen.settled();
    // The background's blue fills the screen where no text stands.
    const QRgb corner = settledPage.pixel(shown.right() - 10, shown.bottom() - 10);
    EXPECT_GT(qBlue(corner), qRed(corner) + 60) << "no background at the lower right";
    // Yellow ink of the first line, and its black edge around it.
    int yellow = 0;
    for (int y = shown.top() + 60; y < shown.top() + 120; ++y)
        for (int x = shown.left() + 40; x < shown.left() + 400; ++x) {
            const QRgb c = settledPage.pixel(x, y);
            yellow += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
        }
    EXPECT_GT(yellow, 200) << "the first line's text is not drawn";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        settledPage.copy(shown).save(QString::fromUtf8(dir) + QStringLiteral("/slide-page.png"));

    // The page video: a "play" page shows its frames at the page's
    // rectangle, a "stop" page takes them off the screen.
    if (!media::makeSystemMediaPlayer()->showsVideo())
        GTEST_SKIP() << "built without Qt Multimedia (qt6-multimedia-dev): no video shows";
    {
        QFile out(QString::fromStdString((folder.path() / "red.avi").string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(motionJpegAvi(64, 48, QColor(255, 0, 0)));
    }
    const auto isRed = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; };
    const auto isWhite = [](QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; };
    const QRect video(shown.left() + 100, shown.top() + 100, 320, 240);
    const std::vector<std::string> playPage{"-v,stay,,,,,,red.avi,play,100,100,240,320,,,,", "$set$"};

    // The slide window opens on "表示・送信" and its tab walk passes through
    // "作成・修正": the walk is over once the index, a white box here, has
    // stood longer than the walk takes (eight ticks of 300 ms).
    const QPoint tabs = screen.clientArea(slideWindow).topLeft() + QPoint(0, 100);
    const QRect index(tabs.x() + 8, tabs.y() + 24 + 34 + 2, 290, 140);
    const auto indexShows = [&] {
        const QImage shot = screen.grab();
        int white = 0, all = 0;
        for (int y = index.top(); y <= index.bottom(); y += 4)
            for (int x = index.left(); x <= index.right(); x += 4, ++all)
                white += qGray(shot.pixel(x, y)) > 250;
        return white * 10 > all * 9;
    };
    ASSERT_TRUE(waitUntil([&] { return indexShows() && keepsHolding(indexShows, 3000); }))
        << "the tab walk never brought the index";

    // On "作成・修正" a "play" page draws the placeholder in place of the
    // video: a white box with a red border at the video's rectangle, which
    // the video's surface leaves in sight, here and anywhere else.
    screen.activate(slideWindow);
    const QImage onIndex = screen.settled();
    screen.click(tabs.x() + 95, tabs.y() + 12);
    ASSERT_FALSE(screen.waitForChange(onIndex, index, 200).isNull()) << "no tab \"作成・修正\"";
    sendPage(partner, program->processId(), at, playPage);
    QImage placeholder;
    EXPECT_TRUE(waitUntil([&] {
        placeholder = screen.grab();
        return isWhite(placeholder.pixel(video.left() + 10, video.top() + 10)) &&
               isWhite(placeholder.pixel(video.right() - 10, video.bottom() - 10)) &&
               isRed(placeholder.pixel(video.left(), video.center().y()));
    })) << "no placeholder at the video's rectangle";
    placeholder = screen.settled();
    // Above the rectangle only the first page's yellow line stands on the
    // blue (the turned line's red edge runs below it).
    int red = 0;
    for (int y = shown.top(); y < video.top(); y += 2)
        for (int x = shown.left(); x < shown.right(); x += 2)
            red += isRed(placeholder.pixel(x, y));
    EXPECT_EQ(red, 0) << "the video's surface shows beside the placeholder";
    EXPECT_TRUE(isWhite(placeholder.pixel(video.left() + 10, video.top() + 10))) << "the video's surface covers the placeholder";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        placeholder.copy(shown).save(QString::fromUtf8(dir) + QStringLiteral("/slide-video-placeholder.png"));

    // On "表示・送信" the same page plays the video over it.
    const QImage editing = screen.settled();
    screen.click(tabs.x() + 30, tabs.y() + 12);
    ASSERT_FALSE(screen.waitForChange(editing, index, 200).isNull()) << "no tab \"表示・送信\"";
    sendPage(partner, program->processId(), at, playPage);
    QImage playing;
    EXPECT_TRUE(waitUntil([&] {
        playing = screen.grab();
        return isRed(playing.pixel(video.left() + 10, video.top() + 10)) &&
               isRed(playing.pixel(video.right() - 10, video.bottom() - 10));
    })) << "no frame of the video at its rectangle";
    EXPECT_FALSE(isRed(playing.pixel(video.left() - 10, video.top() - 10))) << "the video is larger than its rectangle";
    sendPage(partner, program->processId(), at, {"-s,stay,,,,,,,stop,,,,,,,,", "$set$"});
    EXPECT_TRUE(waitUntil([&] { return !isRed(screen.grab().pixel(video.center().x(), video.center().y())); }))
        << "the stopped video stayed on the screen";
}

TEST(SlidePageEndToEnd, ThePlaceAPageAsksForIsTheBareScreensOwnFromTheFirstPageOn)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 900);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    ProgramFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    SlideScreenShown display;
    ASSERT_NO_FATAL_FAILURE(showSlideScreen(screen, lan, folder, display));
    QProcess* program = display.program;
    const QString main = display.main;
    const std::string at = lan.address(1);
    ScriptedPartner& partner = *display.partner;
    const QString slideWindow = display.slideWindow;

    // (0,0), then elsewhere, then (0,0) again: each page's place exactly.
    struct Place {
        int x, y;
    };
    for (const Place p : {Place{0, 0}, Place{0, 0}, Place{30, 50}, Place{0, 0}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        sendPage(partner, program->processId(), at,
                 {"-geo,,," + std::to_string(p.x) + "," + std::to_string(p.y) + ",700,500,,,,,,,,,,", "$set$"});
        QRect shown;
        EXPECT_TRUE(waitUntil([&] {
            shown = screen.clientArea(main);
            return shown == QRect(p.x, p.y, 700, 500);
        })) << "the screen stands at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height();
    }
}

TEST(SlidePageEndToEnd, APagePlacesTheWindowOnceCompleteAndTheNextCaptionLineGivesThePlaceBack)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024, false);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    ProgramFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), folder.environment(screen));
    const QString main = displayPastStartup(screen, program->processId());
    ASSERT_FALSE(main.isEmpty()) << program->readAll().toStdString();
    const std::string at = lan.address(1);
    ScriptedPartner partner(lan.namespacePath(2));
    ScriptedPartner stranger(lan.namespacePath(3));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(stranger.ok());
    ASSERT_TRUE(partner.becomePartner(lan.address(2), at, kPatientMs));
    const QRect start = screen.clientArea(main);
    ASSERT_FALSE(start.isEmpty());
    ASSERT_NE(start, QRect(40, 30, 700, 500));

    // The page line alone: the switch to slides at once, the window where
    // it was.
    partner.sendTo(at, kSlidePort, text::sj("-geo,,,40,30,700,500,,,,,,,,,,"));
    EXPECT_TRUE(waitUntil([&] { return folder.has(kSwitchFile); }, 1000, 20)) << "no switch file within a second";
    EXPECT_TRUE(keepsHolding([&] { return screen.clientArea(main) == start; }, 1000)) << "the window moved early";
    partner.sendTo(at, kSlidePort, "$set$");
    EXPECT_TRUE(waitUntil([&] { return screen.clientArea(main) == QRect(40, 30, 700, 500); }))
        << "the page did not place the window: " << screen.clientArea(main).x() << "," << screen.clientArea(main).y()
        << " " << screen.clientArea(main).width() << "x" << screen.clientArea(main).height();

    // A host that is no member moves nothing.
    sendPage(stranger, program->processId(), at, {"-geo,,,100,100,300,300,,,,,,,,,,", "$set$"});
    EXPECT_TRUE(keepsHolding([&] { return screen.clientArea(main) == QRect(40, 30, 700, 500); }, 1000))
        << "a stranger's page moved the window";

    // The next caption line: the live look back, the place and size with it.
    partner.sendTo(at, kTextPort, text::sj("字幕に戻ります"));
    EXPECT_TRUE(waitUntil([&] { return screen.clientArea(main) == start; }))
        << "the window did not go back: " << screen.clientArea(main).x() << "," << screen.clientArea(main).y() << " "
        << screen.clientArea(main).width() << "x" << screen.clientArea(main).height();
}

} // namespace
} // namespace mirelo::testing
