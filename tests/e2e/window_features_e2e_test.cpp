// The caption window on a real X screen with a window manager: its start-up
// settings put it on top, fade it and let its caption background through
// over a red desktop cover, and the hidden shortcuts bring the open windows
// to the front. What the window system was asked shows in the windows'
// properties; what the viewer sees, in a picture of the screen (through a
// compositing manager where one can run here).
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";

using Clock = std::chrono::steady_clock;

// The visible windows whose title matches, as X window ids.
QStringList windowsNamed(const XScreen& screen, const QString& pattern)
{
    return screen.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--name"), pattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString waitForOneWindow(const XScreen& screen, const QString& pattern, int timeoutMs = kPatientMs)
{
    QString id;
    waitUntil(
        [&] {
            const QStringList ids = windowsNamed(screen, pattern);
            id = ids.isEmpty() ? QString() : ids.front();
            return !id.isEmpty();
        },
        timeoutMs, 200);
    return id;
}

QString property(const XScreen& screen, const QString& window, const char* name)
{
    return screen.run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromUtf8(name)});
}

// The window's client area on the screen: left, top.
QPoint placeOf(const XScreen& screen, const QString& window)
{
    const QString info = screen.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    QPoint at;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Absolute upper-left X:")))
            at.setX(line.section(QLatin1Char(':'), 1).trimmed().toInt());
        if (line.contains(QStringLiteral("Absolute upper-left Y:")))
            at.setY(line.section(QLatin1Char(':'), 1).trimmed().toInt());
    }
    return at;
}

QString activeWindow(const XScreen& screen)
{
    return screen.run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
}

bool waitForActive(const XScreen& screen, const QString& window, int timeoutMs = kPatientMs)
{
    return waitUntil([&] { return activeWindow(screen) == window; }, timeoutMs, 200);
}

TEST(EndToEnd, TheCaptionWindowIsOnTopFadedAndLetsItsBackgroundThroughAndTheShortcutsRaiseOpenWindows)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* tool : {"xprop", "xwininfo"})
        if (!toolInstalled(tool))
            GTEST_SKIP() << tool << " is not installed (Debian: x11-utils)";
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    // A compositing manager shows what a see-through window lets through;
    // without one the window's see-through pixels show as black.
    QProcess compositor;
    const bool composited = toolInstalled("xcompmgr");
    if (composited) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), screen.display());
        compositor.setProcessEnvironment(e);
        compositor.start(QStringLiteral("xcompmgr"), {});
        ASSERT_TRUE(compositor.waitForStarted(kPatientMs));
    }
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());

    // In a folder of its own beside its start-up settings: a red cover over
    // the desktop, the liaison window open, the caption window faded to
    // 200, keyed on its white caption background and on top.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
        out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n"
                        "269:255:デスクトップを単一色でカバーする色\r\n"
                        "270:true:デスクトップを単一色でカバーする\r\n"
                        "402:200:フェードイン・アウトの透明度\r\n"
                        "401:true:フェードイン・アウトする\r\n"
                        "400:true:表示部背景色でクロマキーする\r\n"
                        "407:true:ppより手前に表示\r\n"
                        "159:900:連絡窓の横位置\r\n"
                        "158:700:連絡窓の縦位置\r\n"
                        "152:on:連絡窓表示\r\n");
    }
    const QProcessEnvironment x = screen.programEnvironment();
    const auto start = Clock::now();
    QProcess* p = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path(), x));
    ASSERT_EQ(p->state(), QProcess::Running);
    const QString mainTitle = QStringLiteral("Ｍｉｒｅｌｏ");
    const QString liaisonTitle = QStringLiteral("ctrl.r");
    ASSERT_FALSE(waitForOneWindow(screen, mainTitle).isEmpty()) << p->readAll().toStdString();

    // Before the start-up settings: Ctrl+R finds the liaison window hidden
    // and leaves it so. The settings show it no sooner than five seconds
    // after the start, so a liaison window mapped before then is Ctrl+R's.
    bool hiddenChecked = false;
    const auto settingsDue = start + std::chrono::milliseconds(4800);
    const bool beforeSettings = Clock::now() < start + std::chrono::milliseconds(4000);
    if (beforeSettings && windowsNamed(screen, liaisonTitle).isEmpty()) {
        const QString main = windowsNamed(screen, mainTitle).front();
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
        screen.key(QStringLiteral("ctrl+r"));
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(settingsDue - Clock::now()).count());
        const bool shown = waitUntil(
            [&] {
                const bool up = !windowsNamed(screen, liaisonTitle).isEmpty();
                if (up && Clock::now() < start + std::chrono::milliseconds(5000))
                    ADD_FAILURE() << "Ctrl+R showed a hidden window";
                return up;
            },
            std::max(left, 0), 50);
        hiddenChecked = !shown;
    }

    if (!hiddenChecked)
        std::fprintf(stderr, "The window came up too late to try Ctrl+R on the hidden liaison window.\n");

    // The settings are in force: the liaison window and the cover are up.
    const QString liaison = waitForOneWindow(screen, liaisonTitle);
    ASSERT_FALSE(liaison.isEmpty()) << p->readAll().toStdString();
    ASSERT_FALSE(waitForOneWindow(screen, QStringLiteral("^Form9$")).isEmpty());
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();
    const QString main = windowsNamed(screen, mainTitle).front();
    // Until the window system holds what the settings asked for: on top,
    // faded, and (where a compositor runs) the cover seen through.
    const QPoint at = placeOf(screen, main);
    waitUntil(
        [&] {
            if (!property(screen, main, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE")) ||
                !property(screen, main, "_NET_WM_WINDOW_OPACITY").contains(QLatin1Char('=')))
                return false;
            if (!composited)
                return true;
            const QImage shot = screen.grab();
            return !shot.isNull() && qRed(shot.pixel(at.x() + 300, at.y() + 150)) > 200;
        },
        kPatientMs, 200);

    EXPECT_TRUE(property(screen, main, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE")))
        << property(screen, main, "_NET_WM_STATE").toStdString();
    // 200 of 255, as the window system counts opacity (0 to 0xffffffff).
    const QString opacity = property(screen, main, "_NET_WM_WINDOW_OPACITY");
    const unsigned long long expected = 0xffffffffull * 200 / 255;
    const unsigned long long shown = opacity.section(QLatin1Char('='), 1).trimmed().toULongLong();
    EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(expected), 0xffffffffull / 255.0) << opacity.toStdString();
    EXPECT_TRUE(screen.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), main})
                    .contains(QStringLiteral("Depth: 32")))
        << "the keyed window has an alpha channel";

    // Where the caption screen shows its white background the viewer sees
    // what lies behind the window: the red cover.
    const QImage picture = screen.settled();
    ASSERT_FALSE(picture.isNull());
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        picture.save(QString::fromUtf8(dir) + QStringLiteral("/window-features.png"));
    const QRgb background = picture.pixel(at.x() + 300, at.y() + 150);
    if (composited) {
        EXPECT_GT(qRed(background), 200) << "the cover shows through the caption background";
        EXPECT_LT(qGreen(background), 60);
        // The faded window's own grey mixes with the red behind it.
        const QRgb tabs = picture.pixel(at.x() + 600, at.y() + 10);
        EXPECT_GT(qRed(tabs), qGreen(tabs) + 20) << "the fade shows the cover through the window";
    } else {
        EXPECT_LT(qRed(background) + qGreen(background) + qBlue(background), 60)
            << "without a compositor the let-through pixels show black";
    }

    // Ctrl+R from the main window brings the open liaison window to the
    // front; Ctrl+D from there brings the main window back.
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    ASSERT_TRUE(waitForActive(screen, main));
    screen.key(QStringLiteral("ctrl+r"));
    EXPECT_TRUE(waitForActive(screen, liaison)) << activeWindow(screen).toStdString();
    screen.key(QStringLiteral("ctrl+d"));
    EXPECT_TRUE(waitForActive(screen, main)) << activeWindow(screen).toStdString();
    // Ctrl+K for the hidden karaoke remote shows nothing. The program takes
    // its keys in order: once the Ctrl+R after it has raised the liaison
    // window, Ctrl+K has been handled too.
    screen.key(QStringLiteral("ctrl+k"));
    screen.key(QStringLiteral("ctrl+r"));
    EXPECT_TRUE(waitForActive(screen, liaison)) << activeWindow(screen).toStdString();
    EXPECT_TRUE(windowsNamed(screen, QStringLiteral("ctrl.k")).isEmpty());

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    if (composited) {
        compositor.terminate();
        compositor.waitForFinished(3000);
    }
}

} // namespace
} // namespace mirelo::testing
