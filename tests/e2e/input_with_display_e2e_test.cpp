// A real mirelo-belan and a real mirelo-arvo-scoreboard on two hosts of the
// test LAN find each other and pair by themselves; closing the input
// edition tells its partner. The wire is watched on host 1 (the input
// edition's) with a packet socket, as the pairing test of two display
// editions does: an accept from each side and no cancel before closing
// means both were paired until then.
//
// On a real X screen with a window manager, what the inputter types into
// the input edition's input part shows in the display edition's monitor
// part while it is typed, and on its caption screen once committed.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

TEST(EndToEnd, AnInputEditionAndADisplayEditionPairByThemselvesAndTheInputEditionSaysGoodbye)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QString ip1, ip2;
    lan.run({QStringLiteral("ip"), QStringLiteral("1")}, &ip1);
    lan.run({QStringLiteral("ip"), QStringLiteral("2")}, &ip2);
    const std::string a = ip1.trimmed().toStdString(), b = ip2.trimmed().toStdString();

    const char* input = "mirelo-belan";
    QProcess* p1 = lan.start(1, TestLan::binary(input));
    ASSERT_EQ(p1->state(), QProcess::Running);
    ASSERT_TRUE(waitUntil([&] { return runsProgram(p1->processId(), input); }, kPatientMs, 10));
    HostTap tap(p1->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 1";
    QProcess* p2 = lan.start(2, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_EQ(p2->state(), QProcess::Running);

    auto find = [](const std::vector<Seen>& seen, std::size_t from, std::size_t to, const std::string& src, int port,
                   const std::string& text) {
        for (std::size_t i = from; i < to && i < seen.size(); ++i)
            if (seen[i].from == src && seen[i].toPort == port && seen[i].payload == text)
                return static_cast<long>(i);
        return -1L;
    };
    const std::string accept1 = a + "," + b + ",pc1,Req-Partner,Ans";
    const std::string accept2 = b + "," + a + ",pc2,Req-Partner,Ans";
    const std::string cancel1 = a + "," + b + ",pc1,Can-Partner,Ans";
    const std::string leave1 = a + ",pc1," + text::sj("離脱");

    std::vector<Seen> seen;
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, [&](const std::vector<Seen>& s) {
        return find(s, 0, s.size(), a, 6719, accept1) >= 0 || find(s, 0, s.size(), b, 6719, accept2) >= 0;
    });
    waitUntil([&] { return lan.portQueueEmpty(1, 6719); }, kPatientMs, 200);
    tap.drain(seen);
    const std::size_t beforeClose = seen.size();
    ::kill(static_cast<pid_t>(p1->processId()), SIGTERM);
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, [&](const std::vector<Seen>& s) {
        return find(s, beforeClose, s.size(), a, 6724, leave1) >= 0;
    });
    ASSERT_TRUE(p1->waitForFinished(kPatientMs));
    EXPECT_EQ(p1->exitCode(), 0) << p1->readAll().toStdString();
    tap.drain(seen);

    std::string trace;
    for (const Seen& s : seen)
        trace += s.from + " -> " + s.to + ":" + std::to_string(s.toPort) + "  " + text::toUtf8(s.payload) + "\n";

    // One of them asked the other, and was accepted; nobody cancelled
    // before the close.
    EXPECT_TRUE(find(seen, 0, beforeClose, a, 6719, accept1) >= 0 || find(seen, 0, beforeClose, b, 6719, accept2) >= 0)
        << trace;
    for (std::size_t i = 0; i < beforeClose; ++i)
        EXPECT_EQ(seen[i].payload.find("Can-Partner"), std::string::npos) << trace;
    // Closing: the cancel to the partner, then the leave notice.
    const long cancel = find(seen, beforeClose, seen.size(), a, 6719, cancel1);
    EXPECT_GE(cancel, 0) << trace;
    EXPECT_GT(find(seen, beforeClose, seen.size(), a, 6724, leave1), cancel) << trace;
    // Every datagram of the input edition carries its own address.
    for (const Seen& s : seen) {
        if (s.outgoing) {
            EXPECT_EQ(s.from, a) << trace;
        }
    }

    ::kill(static_cast<pid_t>(p2->processId()), SIGTERM);
    ASSERT_TRUE(p2->waitForFinished(kPatientMs));
    EXPECT_EQ(p2->exitCode(), 0);
}

// ---------------------------------------------------------------------------
// On a real X screen.

QString xdo(const XScreen& screen, const QStringList& args) { return screen.run(QStringLiteral("xdotool"), args).trimmed(); }

// The visible main window of the process, or empty once the time is up.
QString mainWindowOf(const XScreen& screen, qint64 pid, const QString& title)
{
    QString id;
    waitUntil(
        [&] {
            id = xdo(screen, {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), title})
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        },
        kPatientMs, 200);
    return id;
}

TEST(EndToEnd, WhatIsTypedAtTheInputEditionShowsInTheDisplayEditionsMonitorPartAndOnItsCaptionScreen)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* tool : {"xprop", "xwininfo"})
        if (!toolInstalled(tool))
            GTEST_SKIP() << tool << " is not installed (Debian: x11-utils)";
    // Room for both main windows (640 by 480 each) side by side.
    XScreen screen(1400, 1060);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());

    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* input = lan.start(1, TestLan::binary("mirelo-belan"), x);
    ASSERT_EQ(input->state(), QProcess::Running);
    QProcess* display = lan.start(2, TestLan::binary("mirelo-arvo-scoreboard"), x);
    ASSERT_EQ(display->state(), QProcess::Running);
    const QString atInput = mainWindowOf(screen, input->processId(), QStringLiteral("mirelo-belan"));
    ASSERT_FALSE(atInput.isEmpty()) << input->readAll().toStdString();
    const QString atDisplay = mainWindowOf(screen, display->processId(), QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(atDisplay.isEmpty()) << display->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "a start-up timer never closed its splash";

    // Paired: each title names the other PC after the program's own
    // caption, once.
    const auto pairedTitle = [&](const QString& window, const QString& stem, const QString& partner) {
        const QString t = screen.title(window);
        return t.startsWith(stem) && t.count(partner) == 1;
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            return pairedTitle(atInput, QStringLiteral("mirelo-belan"), QStringLiteral("<pc2>")) &&
                   pairedTitle(atDisplay, QStringLiteral("Ｍｉｒｅｌｏ"), QStringLiteral("<pc1>"));
        },
        kPatientMs, 200))
        << screen.title(atInput).toStdString() << " / " << screen.title(atDisplay).toStdString();

    // Both open where the window manager puts a new window: the input
    // edition goes to the screen's lower right, off the display edition.
    xdo(screen,
        {QStringLiteral("windowmove"), QStringLiteral("--sync"), atInput, QStringLiteral("680"), QStringLiteral("520")});
    const QRect in = screen.clientArea(atInput), shown = screen.clientArea(atDisplay);
    ASSERT_FALSE(in.adjusted(-4, -30, 4, 4).intersects(shown)) << "the input edition covers the display edition";
    ASSERT_TRUE(screen.grab().rect().contains(in)) << "the input edition is partly off the screen";
    // The inputter brings the window forward, and again if the display
    // edition's own start-up (which ends by raising its window) came in
    // between on a busy machine. Once the window is in front, it stays so.
    QString active;
    QStringList stack;
    const auto inFront = [&] {
        active = xdo(screen, {QStringLiteral("getactivewindow")});
        stack = screen.stacking();
        return active == atInput && !stack.isEmpty() && stack.back() == atInput;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            if (inFront())
                return true;
            xdo(screen, {QStringLiteral("windowactivate"), atInput});
            return false;
        },
        kPatientMs, 500))
        << "the input edition never came forward: active " << active.toStdString() << " ("
        << screen.title(active).toStdString() << "), stacking " << stack.join(u' ').toStdString();
    EXPECT_FALSE(waitUntil([&] { return !inFront(); }, 3000, 200))
        << "the input edition lost the front to " << active.toStdString() << " (" << screen.title(active).toStdString()
        << ")";

    // The display edition's page: the caption screen above the monitor
    // part, the input part at the bottom (24 rows each, 3 apart).
    const QRect monitorPart(shown.left() + 54, shown.bottom() - 54, shown.width() - 60, 20);
    const QRect captionScreen(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 92);
    // The input edition's input part: its opening hint is the lowest row of
    // the page, below its own monitor part.
    const QPoint inputPart(in.left() + in.width() / 2, in.top() + in.height() - 14);
    const QRect inputRow(in.left() + 8, inputPart.y() - 9, in.width() - 16, 18);
    const QImage before = screen.settled();
    ASSERT_EQ(XScreen::inkIn(before, monitorPart), 0) << "the monitor part shows something before anyone types";
    ASSERT_LT(XScreen::inkIn(before, captionScreen), 50) << "the caption screen shows something before anyone types";
    ASSERT_GT(XScreen::inkIn(before, inputRow), 100) << "the input part's opening hint does not show";

    // A click into the input part and Esc take the hint away: the box is
    // visible and has the keys.
    screen.click(inputPart.x(), inputPart.y());
    screen.key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), inputRow) < 30; }, kPatientMs, 200))
        << "the input part did not take the keys";

    const QString typed = QStringLiteral("おはようございます。会議は十時に始まります。");
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), typed});
    QImage monitoring;
    EXPECT_TRUE(waitUntil(
        [&] {
            monitoring = screen.grab();
            return XScreen::inkIn(monitoring, inputRow) > 300 && XScreen::inkIn(monitoring, monitorPart) > 300;
        },
        kPatientMs, 200))
        << "the unfinished input in the input part " << XScreen::inkIn(monitoring, inputRow) << ", in the monitor part "
        << XScreen::inkIn(monitoring, monitorPart);
    EXPECT_LT(XScreen::inkIn(monitoring, captionScreen), 50) << "an unfinished input on the caption screen";

    // Enter commits it: it scrolls onto the caption screen, and the
    // monitor part and the input part empty.
    screen.key(QStringLiteral("Return"));
    QImage captioned;
    EXPECT_TRUE(waitUntil(
        [&] {
            captioned = screen.grab();
            return XScreen::inkIn(captioned, captionScreen) > 2000 && XScreen::inkIn(captioned, monitorPart) == 0;
        },
        kPatientMs, 200))
        << "on the caption screen " << XScreen::inkIn(captioned, captionScreen) << ", in the monitor part "
        << XScreen::inkIn(captioned, monitorPart);
    captioned = screen.settled();
    EXPECT_GT(XScreen::inkIn(captioned, captionScreen), 2000) << "the line did not stay on the caption screen";
    EXPECT_LT(XScreen::inkIn(captioned, inputRow), 30) << "the input part kept the committed line";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        captioned.save(QString::fromUtf8(dir) + QStringLiteral("/input-with-display-caption.png"));

    for (QProcess* p : {input, display}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
