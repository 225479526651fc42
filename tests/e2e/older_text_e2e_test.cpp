// Caption lines between real mirelo-corin on hosts of the test LAN, under
// one X screen with a window manager. A partner host's lines scroll onto
// the caption screen and its monitor text stands in the monitor part; its
// "$kese$" flashes the input panels red for two seconds. And a line
// committed at one mirelo-corin (its partner hands it the text and has it
// commit, as the program's own interventions do) scrolls in on the other's
// caption screen.
#include "host_tap.h"
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using text::sj;

// The parts of a main window's page "表示・入力", from its client area: the
// caption screen above, the monitor part (right of "再" and "ワ") and the
// input part below it, on the panel that an intervention flashes.
QRect captionScreenOf(const QRect& client)
{
    return QRect(client.left() + 4, client.top() + 30, client.width() - 16, client.height() - 100);
}
QRect monitorPartOf(const QRect& client)
{
    return QRect(client.left() + 56, client.bottom() - 56, client.width() - 90, 18);
}
QRect inputPanelOf(const QRect& client) { return QRect(client.left(), client.bottom() - 62, client.width(), 60); }

int redPixels(const QImage& shot, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    return n;
}

void endProgram(QProcess* p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    EXPECT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
}

// Whether the window stands above every other that the manager stacks.
bool onTopOfAll(const XScreen& screen, const QString& window)
{
    const QStringList order = screen.stacking();
    return !order.isEmpty() && order.last() == window;
}

// The client area of a window once the window manager has placed it.
QRect placedArea(const XScreen& screen, const QString& window)
{
    QRect area;
    waitUntil([&] {
        area = screen.clientArea(window);
        return area.isValid();
    });
    return area;
}

TEST(OlderTextEndToEnd, APartnersLinesAndMonitorTextShowAndItsEraseFlashesTheInputPanels)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1), b = lan.address(2);
    QProcess* p = lan.start(1, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral(R"(^mirelo-corin\(ctrl\+d\))"))) << p->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$")));
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));
    const QString title = QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc2>$)");
    ASSERT_TRUE(screen.waitForWindow(title)) << screen.describeStacking();
    const QString main = screen.windowNamed(title);
    const QRect client = placedArea(screen, main);
    ASSERT_TRUE(QRect(0, 0, 1024, 768).contains(client)) << "not whole on the screen";
    EXPECT_TRUE(waitUntil([&] { return onTopOfAll(screen, main); })) << screen.describeStacking();
    const QImage before = screen.settled();

    // Five lines on the text port, each sent once the one before was read.
    const qint64 pid = p->processId();
    for (const char* line : { "L01", "L02", "L03", "L04", "L05" }) {
        ASSERT_TRUE(waitUntilTaken(pid, 6711));
        partner.sendTo(a, 6711, line);
    }
    ASSERT_TRUE(waitUntilTaken(pid, 6711));
    partner.sendTo(a, 6712, sj("ＡＢＣ"));
    const QImage shown = screen.waitForChange(before, captionScreenOf(client), 100);
    ASSERT_FALSE(shown.isNull()) << "no line reached the caption screen";
    EXPECT_TRUE(waitUntil([&] {
        return XScreen::differingPixels(screen.settled(), before, monitorPartOf(client)) > 30;
    })) << "the monitor part never changed";
    const QImage rested = screen.settled();
    EXPECT_GT(XScreen::inkIn(rested, captionScreenOf(client)), 200) << "no caption text";
    EXPECT_GT(XScreen::inkIn(rested, monitorPartOf(client)), 30) << "no monitor text";
    EXPECT_EQ(redPixels(rested, inputPanelOf(client)), 0);

    // "$kese$": the input panels red, and their own colour again two
    // seconds later.
    partner.sendTo(a, 6712, "$kese$");
    Clock::time_point red;
    ASSERT_TRUE(waitUntil(
        [&] {
            red = Clock::now();
            return redPixels(screen.grab(), inputPanelOf(client)) > 200;
        },
        kPatientMs, 50))
        << "the input panels never turned red";
    EXPECT_TRUE(waitUntil([&] { return redPixels(screen.grab(), inputPanelOf(client)) == 0; }, kPatientMs, 50));
    const auto redMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - red).count();
    EXPECT_GT(redMs, 1000) << "the flash ended early";
    EXPECT_LT(redMs, 4000) << "the flash stayed";
    endProgram(p);
}

TEST(OlderTextEndToEnd, ALineCommittedAtOneCorinScrollsInOnTheOthersCaptionScreen)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1), c = lan.address(3);
    QProcess* p1 = lan.start(1, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    QProcess* p2 = lan.start(2, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    // The two find each other and pair first.
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc2>$)")))
        << screen.describeStacking();
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc1>$)")))
        << screen.describeStacking();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$")));
    // Host 3 becomes pc1's partner: pc1 lets pc2 go and names pc3.
    ScriptedPartner partner(lan.namespacePath(3));
    ASSERT_TRUE(partner.ok());
    const int captions = udpSocketIn(lan.namespacePath(3), 6711);
    ASSERT_GE(captions, 0);
    ASSERT_TRUE(partner.becomePartner(c, a, kPatientMs, "pc3"));
    const QString senderTitle = QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc3>$)");
    const QString receiverTitle = QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)$)");
    ASSERT_TRUE(screen.waitForWindow(senderTitle)) << screen.describeStacking();
    ASSERT_TRUE(screen.waitForWindow(receiverTitle)) << screen.describeStacking();
    const QString sender = screen.windowNamed(senderTitle);
    const QString receiver = screen.windowNamed(receiverTitle);
    const QRect senderArea = placedArea(screen, sender);
    const QRect receiverArea = placedArea(screen, receiver);
    const QRect screenArea(0, 0, 1280, 1024);
    ASSERT_TRUE(screenArea.contains(senderArea) && screenArea.contains(receiverArea)) << "not whole on the screen";
    // The receiver in front, so that its caption screen is what is grabbed.
    screen.activate(receiver);
    ASSERT_TRUE(waitUntil([&] { return onTopOfAll(screen, receiver); })) << screen.describeStacking();
    const QImage before = screen.settled();
    EXPECT_LT(XScreen::inkIn(before, captionScreenOf(receiverArea)), 50) << "the caption screen was not empty";

    // The partner clears pc1's input part, hands it a text through the
    // monitor part and has it commit: pc1 sends the line to its members.
    const std::string line = sj("字幕の一行目です");
    const qint64 pid1 = p1->processId();
    for (const std::string& step : { std::string("$kese$"), line, std::string("$copy$"), std::string("$push$") }) {
        ASSERT_TRUE(waitUntilTaken(pid1, 6712));
        partner.sendTo(a, 6712, step);
    }
    // The line on the wire, as pc1 sent it to each member...
    struct Fd {
        int fd;
        ~Fd() { ::close(fd); }
    } guard { captions };
    bool sent = false;
    waitUntil(
        [&] {
            char buf[2048];
            const ssize_t n = ::recv(captions, buf, sizeof buf, MSG_DONTWAIT);
            sent = sent || (n > 0 && std::string(buf, static_cast<std::size_t>(n)) == line);
            return sent;
        },
        kPatientMs, 50);
    ASSERT_TRUE(sent) << "pc1 sent no caption line";
    // ...scrolls in at pc2: the screen moves while it comes and then rests
    // with the line drawn.
    const QImage first = screen.waitForChange(before, captionScreenOf(receiverArea), 100);
    ASSERT_FALSE(first.isNull()) << "the line never reached pc2's caption screen";
    const QImage rested = screen.settled();
    EXPECT_GT(XScreen::inkIn(rested, captionScreenOf(receiverArea)), 200) << "no caption text at pc2";
    EXPECT_LT(XScreen::differingPixels(rested, screen.settled(), captionScreenOf(receiverArea)), 60)
        << "the screen did not come to rest";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        rested.copy(receiverArea.adjusted(-2, -22, 2, 2))
            .save(QString::fromUtf8(dir) + QStringLiteral("/corin-caption-screen.png"));
    endProgram(p1);
    endProgram(p2);
}

} // namespace
} // namespace mirelo::testing
