// The input edition's screen options on a real X screen with a window
// manager (openbox), the program in host 1 of a test LAN: the one-colour
// desktop cover over the whole screen under the main window, the template
// pre-roll staying on top while "常に前面にする。" is ticked, the slide
// sender on top from its first showing (its switch starts ticked), and the
// display-only layout going frameless with F1 and framed again with F1.
//
// The controls are reached the way a user reaches them: Ctrl+Tab through
// the pages, a click where the control stands on its page. Where a page's
// client area begins below the tabs varies with the style (14 to 34
// pixels): every click aims where it hits the control for any of those.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

// Points of a page's controls in the main window's client area (the
// page's left edge 2 pixels in, its top 24 pixels down).
constexpr QPoint kWarningSwitch(2 + 4 + 10, 24 + 4 + 10);     // CheckBox19 "メッセージを表示する"
constexpr QPoint kOneColourCover(2 + 524 + 8, 24 + 46 + 10);  // CheckBox9 "単一色でカバー"
constexpr QPoint kDisplayOnly(2 + 424 + 36, 24 + 278 + 12);   // Button16 "表示用"
constexpr QPoint kPreRoll(2 + 158 + 70, 24 + 112 + 12);       // Button37 "テンプレート前ロール"
constexpr QPoint kPreRollOnTop(2 + 158 + 8, 24 + 88 + 10);    // CheckBox10 "常に前面にする。"
constexpr QPoint kSlideSender(2 + 4 + 8 + 50, 24 + 198 + 18 + 12); // Button28 "スライド送信"
constexpr int kTextPort = 6711;
// From "表示・入力": "表示１" is two pages on, "補助Ｗ" six.
constexpr int kToDisplay1 = 2, kDisplay1ToAux = 4, kToAux = 6;

// A click at p of the client area at origin, until the area around it
// shows the effect.
bool clickAndSee(const XScreen& screen, QPoint origin, QPoint p, QRect area = {})
{
    const QImage before = screen.settled();
    screen.click(origin.x() + p.x(), origin.y() + p.y());
    const QRect around = area.isNull() ? QRect(origin.x() + p.x() - 20, origin.y() + p.y() - 30, 40, 60) : area;
    return !screen.waitForChange(before, around, 3).isNull();
}

TEST(InputScreenEndToEnd, TheCoverTheStayOnTopPreRollAndTheFramelessDisplayOnRealWindows)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo", "xmessage"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    const QString main = screen.inputEditionPastStartup();
    ASSERT_FALSE(main.isEmpty()) << "no main window, or the start-up timer never closed the splash";
    const QRect framed = screen.clientArea(main);
    const QPoint origin = framed.topLeft();

    // Page "表示１": the warning switch off, so that no notice stands in
    // the way of the keys.
    ASSERT_TRUE(screen.turnPages(kToDisplay1));
    ASSERT_TRUE(clickAndSee(screen, origin, kWarningSwitch)) << "the warning switch shows no change";

    // The cover: the whole screen black, the window the user had open
    // there (a white one) under it, the main window above it.
    const QRect outside(framed.right() + 60, framed.bottom() + 60, 300, 200);
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.display());
    other.setProcessEnvironment(env);
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("other"), QStringLiteral("-geometry"),
                                             QStringLiteral("420x320+%1+%2").arg(outside.x() - 40).arg(outside.y() - 40),
                                             QStringLiteral("a window of the desktop")});
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^other$")));
    screen.activate(main);
    ASSERT_LT(XScreen::blackShare(screen.settled(), outside), 0.9) << "the desktop is black already";
    ASSERT_TRUE(clickAndSee(screen, origin, kOneColourCover));
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^Form9$")));
    const QString cover = screen.windowNamed(QStringLiteral("^Form9$"));
    EXPECT_TRUE(waitUntil([&] { return XScreen::blackShare(screen.grab(), outside) > 0.99; }))
        << "the cover does not show its colour";
    EXPECT_EQ(screen.clientArea(cover), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(screen.frameExtents(cover), QStringLiteral("0, 0, 0, 0"));
    const QImage covered = screen.settled();
    EXPECT_LT(XScreen::blackShare(covered, QRect(framed.topLeft() + QPoint(10, 40), QSize(200, 100))), 0.5)
        << "the main window is under the cover";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        covered.save(QString::fromUtf8(dir) + QStringLiteral("/input-edition-cover.png"));
    screen.activate(main);
    ASSERT_TRUE(clickAndSee(screen, origin, kOneColourCover));
    EXPECT_TRUE(screen.waitForNoWindow(QStringLiteral("^Form9$"))) << "unticked, the cover stays";

    // The template pre-roll on top while its switch is ticked, and back
    // among the other windows while it is not. "テンプレート前ロール" goes
    // back to the first page: the switch is on "補助Ｗ" again.
    screen.activate(main);
    ASSERT_TRUE(screen.turnPages(kDisplay1ToAux));
    screen.click(origin.x() + kPreRoll.x(), origin.y() + kPreRoll.y());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("テンプレート・前ロール")));
    const auto preRoll = [&] { return screen.windowNamed(QStringLiteral("テンプレート・前ロール")); };
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), preRoll(), QStringLiteral("700"),
                 QStringLiteral("600")});
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(preRoll()); }))
        << screen.property(preRoll(), "_NET_WM_STATE").toStdString();
    screen.activate(main);
    ASSERT_TRUE(screen.turnPages(kToAux));
    for (bool ticked : {false, true}) {
        screen.activate(main);
        ASSERT_TRUE(clickAndSee(screen, origin, kPreRollOnTop));
        EXPECT_TRUE(waitUntil([&] { return screen.onTop(preRoll()) == ticked; }))
            << (ticked ? "ticked again, the window is not on top" : "unticked, the window stays on top");
    }

    // The slide sender on top as it first shows, before any click on its
    // switch; out of the way where the pre-roll stands.
    screen.activate(main);
    screen.click(origin.x() + kSlideSender.x(), origin.y() + kSlideSender.y());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("スライド前ロール送信")));
    const auto slide = [&] { return screen.windowNamed(QStringLiteral("スライド前ロール送信")); };
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), slide(), QStringLiteral("700"),
                 QStringLiteral("600")});
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(slide()); }))
        << "the slide sender is not on top: " << screen.property(slide(), "_NET_WM_STATE").toStdString();

    // Display only, then F1 on the key box: no frame; F1 again: the frame.
    screen.activate(main);
    ASSERT_TRUE(screen.turnPages(kDisplay1ToAux, true));
    ASSERT_TRUE(clickAndSee(screen, origin, kDisplayOnly, framed)) << "表示用 changes nothing";
    const QString framedExtents = screen.frameExtents(main);
    ASSERT_FALSE(framedExtents.isEmpty());
    ASSERT_NE(framedExtents, QStringLiteral("0, 0, 0, 0"));
    // Lines from host 2 on the screen, for the picture of the bare window.
    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0);
    const QImage noLines = screen.settled();
    for (const char* line : {"frameless", "display", "F1"})
        sendTo(peer, addressOf(lan.address(1), kTextPort), line);
    EXPECT_FALSE(screen.waitForChange(noLines, framed, 300).isNull()) << "the lines never showed";
    ::close(peer);
    screen.key(QStringLiteral("F1"));
    QString bare;
    EXPECT_TRUE(waitUntil(
        [&] {
            bare = screen.windowNamed(QStringLiteral("mirelo-belan"));
            return !bare.isEmpty() && screen.frameExtents(bare) == QStringLiteral("0, 0, 0, 0");
        },
        kPatientMs, 200))
        << "F1 left the frame: " << screen.frameExtents(bare).toStdString();
    const QImage frameless = screen.settled();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        frameless.copy(screen.clientArea(bare)).save(QString::fromUtf8(dir) + QStringLiteral("/input-edition-frameless.png"));
    screen.activate(bare);
    screen.key(QStringLiteral("F1"));
    EXPECT_TRUE(waitUntil(
        [&] {
            const QString w = screen.windowNamed(QStringLiteral("mirelo-belan"));
            return !w.isEmpty() && screen.frameExtents(w) == framedExtents;
        },
        kPatientMs, 200))
        << "F1 again brought no frame back";

    other.terminate();
    other.waitForFinished(3000);
    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
