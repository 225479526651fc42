// What the audience sees: a real program on host 1 draws on a real X screen,
// host 2 sends it caption lines and then "cls" on the edit command port.
// The lines must appear on the caption screen, and the clear must leave the
// screen as it was before the first line (compared pixel by pixel on the
// whole X screen, so no window geometry is assumed).
//
// Host 2 is the test itself: a UDP socket opened in its network namespace.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <string>
#include <thread>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";
constexpr int kTextPort = 6711;
constexpr int kEditCommandPort = 6723;

TEST(EndToEnd, CaptionLinesFromAPeerShowAndItsClsClearsTheScreen)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1);

    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* p = lan.start(1, TestLan::binary(kProgram), x);
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")},
                                  {QStringLiteral(":6711"), QStringLiteral(":6723")}))
        << p->readAll().toStdString();
    // Past the start-up timer: the splash is gone and the scroll runs.
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();

    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0) << "no socket in host 2";
    const QImage before = screen.settled();
    ASSERT_FALSE(before.isNull()) << "no picture of the screen";

    for (int i = 0; i < 3; ++i)
        sendTo(peer, addressOf(a, kTextPort), text::sj("■■■■■■■■") + std::to_string(i));
    // The lines scroll in; the screen holds still once they stand.
    const QImage shown = screen.waitForChange(before, {}, 5000);
    ASSERT_FALSE(shown.isNull()) << "the caption lines do not show";
    const int inked = XScreen::differingPixels(shown, before);
    EXPECT_GT(inked, 5000) << "the caption lines do not show";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        shown.save(QString::fromUtf8(dir) + QStringLiteral("/caption-lines.png"));

    sendTo(peer, addressOf(a, kEditCommandPort), "cls");
    // Until the lines are gone again, then until the screen holds still.
    waitUntil([&] { return XScreen::differingPixels(screen.grab(), before) < 200; }, kPatientMs, 200);
    const QImage cleared = screen.settled();
    EXPECT_LT(XScreen::differingPixels(cleared, before), 200) << "cls left the lines on the screen";
    EXPECT_GT(XScreen::differingPixels(cleared, shown), inked / 2);

    ::close(peer);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
