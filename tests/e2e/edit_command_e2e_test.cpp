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

// Pixels that differ clearly between two pictures of the same size.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90;
        }
    return n;
}

// Grabs the screen until two pictures in a row agree (nothing moves any
// more) or the time is up; the last picture.
QImage settledScreen(const XScreen& screen, int timeoutMs)
{
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    QImage last = screen.grab();
    while (Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QImage now = screen.grab();
        // A blinking caret is a few pixels.
        if (differingPixels(now, last) >= 0 && differingPixels(now, last) < 60)
            return now;
        last = now;
    }
    return last;
}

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
    const auto start = Clock::now();
    QProcess* p = lan.start(1, TestLan::binary(kProgram), x);
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")},
                                  {QStringLiteral(":6711"), QStringLiteral(":6723")}, 15000))
        << p->readAll().toStdString();
    // Past the start-up timer: the splash is gone and the scroll runs.
    std::this_thread::sleep_until(start + std::chrono::seconds(7));
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("Ｍｉｒｅｌｏ"), 10000)) << p->readAll().toStdString();

    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0) << "no socket in host 2";
    const QImage before = settledScreen(screen, 5000);
    ASSERT_FALSE(before.isNull()) << "no picture of the screen";

    for (int i = 0; i < 3; ++i)
        sendTo(peer, addressOf(a, kTextPort), text::sj("■■■■■■■■") + std::to_string(i));
    // Three lines of 31 ticks of 30 ms scroll in within a few seconds.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const QImage shown = settledScreen(screen, 8000);
    const int inked = differingPixels(shown, before);
    EXPECT_GT(inked, 5000) << "the caption lines do not show";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        shown.save(QString::fromUtf8(dir) + QStringLiteral("/caption-lines.png"));

    sendTo(peer, addressOf(a, kEditCommandPort), "cls");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const QImage cleared = settledScreen(screen, 5000);
    EXPECT_LT(differingPixels(cleared, before), 200) << "cls left the lines on the screen";
    EXPECT_GT(differingPixels(cleared, shown), inked / 2);

    ::close(peer);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(10000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
