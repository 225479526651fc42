// "受信を知らせる" on a real X screen with a window manager (openbox): a
// caption line from the other host of the test LAN brings the input
// edition's main window in front of a window the user works in while the
// switch is ticked, and leaves that window in front while it is not.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;
// The main window's pages in their order: "表示２" is the fourth.
constexpr int kPagesBeforeDisplay2 = 3;
// CheckBox69 on its page, in its group at (428, 4): 184 by 20 pixels from
// (436, 22). A click in its middle row hits it whatever height the tabs
// above the page have between 14 and 34 pixels.
constexpr int kCheckBoxClickX = 476;
constexpr int kCheckBoxClickY = 32 + 24;

QString xdo(const XScreen& screen, const QStringList& args) { return screen.run(QStringLiteral("xdotool"), args).trimmed(); }

QString activeWindow(const XScreen& screen) { return xdo(screen, {QStringLiteral("getactivewindow")}); }

QString firstWindowNamed(const XScreen& screen, const QString& pattern)
{
    return xdo(screen, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
        .section(QLatin1Char('\n'), 0, 0);
}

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

void activate(const XScreen& screen, const QString& window)
{
    xdo(screen, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

TEST(ReceiveNoticeEndToEnd, AReceivedLineBringsTheMainWindowForwardOnlyWhileTheSwitchIsTicked)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* tool : {"xmessage", "xwininfo"})
        if (!toolInstalled(tool))
            GTEST_SKIP() << tool << " is not installed (Debian: x11-utils)";
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("mirelo-belan")));
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "the start-up timer never closed the splash";
    const QString main = firstWindowNamed(screen, QStringLiteral("mirelo-belan"));
    ASSERT_FALSE(main.isEmpty());
    activate(screen, main);
    const QPoint origin = placeOf(screen, main);

    // The window the user works in: over the right part of the main
    // window, whose caption screen stays in sight on the left.
    QProcess cover;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.display());
    cover.setProcessEnvironment(env);
    cover.start(QStringLiteral("xmessage"),
                {QStringLiteral("-title"), QStringLiteral("cover"), QStringLiteral("-geometry"),
                 QStringLiteral("500x400+%1+%2").arg(origin.x() + 400).arg(origin.y() + 60),
                 QStringLiteral("the window the user works in")});
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^cover$")));
    const QString coverWindow = firstWindowNamed(screen, QStringLiteral("^cover$"));
    activate(screen, coverWindow);
    ASSERT_TRUE(waitUntil([&] { return activeWindow(screen) == coverWindow; }));

    const int sender = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(sender, 0);
    const sockaddr_in textPort = addressOf(lan.address(1), kTextPort);
    const QRect screenInSight(origin.x(), origin.y() + 30, 380, 400);

    // Unticked: the line shows on the caption screen, and the user's
    // window stays the active one.
    const QImage before = screen.settled();
    sendTo(sender, textPort, "ABCDEFGHIJ");
    EXPECT_FALSE(screen.waitForChange(before, screenInSight, 200).isNull()) << "the line never showed";
    EXPECT_EQ(activeWindow(screen), coverWindow) << "brought forward while unticked";

    // Ticked the way the user ticks it: the page "表示２", a click on the
    // box, which shows its tick.
    activate(screen, main);
    for (int i = 0; i < kPagesBeforeDisplay2; ++i) {
        const QImage page = screen.settled();
        screen.key(QStringLiteral("ctrl+Tab"));
        ASSERT_FALSE(screen.waitForChange(page, {}, 200).isNull()) << "page " << i + 2 << " never showed";
    }
    const QImage unticked = screen.settled();
    screen.click(origin.x() + kCheckBoxClickX, origin.y() + kCheckBoxClickY);
    const QRect indicator(origin.x() + 426, origin.y() + kCheckBoxClickY - 20, 40, 40);
    ASSERT_FALSE(screen.waitForChange(unticked, indicator, 10).isNull()) << "the box shows no tick";
    // Ticked, the switch explains itself in a box of its own: Enter closes it.
    screen.settled();
    screen.key(QStringLiteral("Return"));
    screen.settled();

    activate(screen, coverWindow);
    ASSERT_TRUE(waitUntil([&] { return activeWindow(screen) == coverWindow; }));
    sendTo(sender, textPort, "KLMNOPQRST");
    EXPECT_TRUE(waitUntil([&] { return activeWindow(screen) == main; }, kPatientMs, 200))
        << "the main window never came forward; active: " << activeWindow(screen).toStdString();
    ::close(sender);

    cover.terminate();
    cover.waitForFinished(3000);
    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
