// The sub-input window between two paired input editions on a real X
// screen with a window manager: what PC 1 types into the upper box shows in
// PC 2's monitor part while it is typed, Enter puts it on PC 2's caption
// screen, and Shift+F9 in the box brings the line back into it.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-belan";
const QString kMainTitle = QStringLiteral("mirelo-belan\\(ctrl");


void stop(QProcess* p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(SubInputEndToEnd, TheUpperBoxFeedsThePartnersMonitorCommitsToItsScreenAndShiftF9BringsTheLineBack)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1060);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder1, folder2;
    ASSERT_TRUE(folder1.isValid() && folder2.isValid());
    const QProcessEnvironment x = screen.programEnvironment();

    ASSERT_TRUE(writeStartupFile(folder2.path().toStdString(), "003:700:メインウィンドの横位置\r\n"));
    QProcess* pc2 = lan.start(2, TestLan::binary(kProgram), TestLan::inFolder(folder2.path(), x));
    ASSERT_TRUE(lan.waitForOutput(2, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6711 ")}))
        << pc2->readAll().toStdString();
    ASSERT_TRUE(writeStartupFile(folder1.path().toStdString(),
                                 "255:on:入力ウィンド表示\r\n003:40:メインウィンドの横位置\r\n"));
    QProcess* pc1 = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder1.path(), x));
    ASSERT_EQ(pc1->state(), QProcess::Running);

    const QString sub = screen.windowOfProcess(pc1->processId(), QStringLiteral("^サブ入力"));
    ASSERT_FALSE(sub.isEmpty()) << "PC 1's sub-input window never showed " << pc1->readAll().toStdString();
    const QString main2 = screen.windowOfProcess(pc2->processId(), kMainTitle);
    ASSERT_FALSE(main2.isEmpty()) << pc2->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "a splash stayed";
    // Paired: PC 2's title names PC 1.
    ASSERT_TRUE(waitUntil([&] { return screen.title(main2).contains(QStringLiteral("<pc1>")); }, kPatientMs, 200))
        << screen.title(main2).toStdString();

    // PC 2's page: the caption screen, then the monitor part and the input
    // part, the two lowest rows.
    const QRect m2 = screen.clientArea(main2);
    const QRect monitorPart(m2.left() + 54, m2.bottom() - 52, m2.width() - 80, 18);
    const QRect captionScreen(m2.left() + 4, m2.top() + 30, m2.width() - 8, m2.height() - 100);
    const QImage before = screen.settled();
    ASSERT_LT(XScreen::inkIn(before, captionScreen), 50) << "PC 2's caption screen shows something before anyone types";

    // The upper box of PC 1's sub-input window, the window moved off PC 2's.
    screen.run(QStringLiteral("xdotool"),
               {QStringLiteral("windowmove"), QStringLiteral("--sync"), sub, QStringLiteral("40"), QStringLiteral("600")});
    ASSERT_TRUE(waitUntil([&] { return screen.clientArea(sub).top() >= 600; })) << "the sub-input window did not move";
    screen.activate(sub);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == sub; })) << screen.describeStacking();
    const QRect s = screen.clientArea(sub);
    const QRect upperBox(s.left() + 6, s.top() + 30, s.width() - 24, 90);
    screen.click(upperBox.left() + upperBox.width() / 2, upperBox.top() + 40);
    // Esc takes the box's opening hint away.
    screen.key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), upperBox) < 30; })) << "the hint stayed";
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                           QStringLiteral("Good morning, everyone.")});
    QImage typing;
    EXPECT_TRUE(waitUntil([&] {
        typing = screen.grab();
        return XScreen::inkIn(typing, upperBox) > 200 && XScreen::differingPixels(before, typing, monitorPart) > 200;
    })) << "in the box " << XScreen::inkIn(typing, upperBox) << ", changed in PC 2's monitor part "
        << XScreen::differingPixels(before, typing, monitorPart);
    EXPECT_LT(XScreen::inkIn(typing, captionScreen), 50) << "an unfinished input on PC 2's caption screen";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        typing.save(QString::fromUtf8(dir) + QStringLiteral("/sub-input-typing.png"));

    // Enter commits it: on PC 2's caption screen, and the box empties.
    screen.key(QStringLiteral("Return"));
    QImage committed;
    EXPECT_TRUE(waitUntil([&] {
        committed = screen.grab();
        return XScreen::inkIn(committed, captionScreen) > 500 && XScreen::inkIn(committed, upperBox) < 30;
    })) << "on PC 2's caption screen " << XScreen::inkIn(committed, captionScreen) << ", in the box "
        << XScreen::inkIn(committed, upperBox);
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/sub-input-committed.png"));

    // Shift+F9 in the box: the line comes back into it.
    screen.key(QStringLiteral("shift+F9"));
    QImage back;
    EXPECT_TRUE(waitUntil([&] { return XScreen::inkIn(back = screen.grab(), upperBox) > 200; }))
        << "the line did not come back into the box: " << XScreen::inkIn(back, upperBox);

    stop(pc1);
    stop(pc2);
}

} // namespace
} // namespace mirelo::testing
