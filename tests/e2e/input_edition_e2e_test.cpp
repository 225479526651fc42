// The real mirelo-belan on a host of the test LAN: its sockets, its search
// at start seen by a bare peer on the other host, and SIGTERM.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

// The channel table's ports on the first channel, the fixed ones with them.
const QStringList kInputPorts1ch = {
    QStringLiteral(":6711"), QStringLiteral(":6712"), QStringLiteral(":6713"), QStringLiteral(":6714"),
    QStringLiteral(":6715"), QStringLiteral(":6717"), QStringLiteral(":6718"), QStringLiteral(":6719"),
    QStringLiteral(":6720"), QStringLiteral(":6721"), QStringLiteral(":6722"), QStringLiteral(":6723"),
    QStringLiteral(":6724"), QStringLiteral(":6727"), QStringLiteral(":6728"), QStringLiteral(":6730"),
    QStringLiteral(":6731"), QStringLiteral(":6732"), QStringLiteral(":6733"), QStringLiteral(":6734"),
    QStringLiteral(":6735"), QStringLiteral(":6736"), QStringLiteral(":6738"), QStringLiteral(":6739"),
};

// The payload of the first datagram that arrives on fd before the deadline.
std::string receiveOne(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return {};
    char buf[2048];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

TEST(InputEditionEndToEnd, BindsItsPortsSearchesAtStartAndEndsOnSigterm)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    // The peer listens before the program starts: the search goes out at
    // creation.
    const int peer = udpSocketIn(lan.namespacePath(2), 6722);
    ASSERT_GE(peer, 0);

    QProcess* p = lan.start(1, TestLan::binary("mirelo-belan"));
    ASSERT_EQ(p->state(), QProcess::Running);
    EXPECT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, kInputPorts1ch))
        << p->readAll().toStdString();

    const std::string host1 = lan.address(1);
    const std::string search = receiveOne(peer, kPatientMs);
    ::close(peer);
    // Own address, own name (the host name), "Req", the input group.
    EXPECT_EQ(search.rfind(host1 + ",", 0), 0u) << search;
    EXPECT_EQ(search.substr(search.size() - 6), ",Req,1") << search;

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

// On a real X screen with a window manager: the main window shows its page
// tabs, and each page shows its own controls (every page looks different
// from every other, and going round the nine pages comes back to the first
// as it was).
TEST(InputEditionEndToEnd, TheMainWindowShowsEachPageWithItsOwnControls)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    if (const std::string why = XScreen::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* p = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("mirelo-belan")));
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "the start-up timer never closed the splash";
    const QString window =
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), QStringLiteral("mirelo-belan")})
            .trimmed()
            .section(QLatin1Char('\n'), 0, 0);
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});

    constexpr int kPages = 9;
    std::vector<QImage> pages;
    for (int i = 0; i <= kPages; ++i) {
        pages.push_back(screen.settled());
        // The page control takes Ctrl+Tab to the next page, as the user
        // goes round the pages.
        screen.key(QStringLiteral("ctrl+Tab"));
        if (i < kPages) {
            ASSERT_FALSE(screen.waitForChange(pages.back(), {}, 200).isNull()) << "page " << i + 1 << " never changed";
        }
    }
    for (int i = 0; i < kPages; ++i)
        for (int j = i + 1; j < kPages; ++j)
            EXPECT_GT(XScreen::differingPixels(pages[i], pages[j]), 200) << "pages " << i + 1 << " and " << j + 1;
    EXPECT_LT(XScreen::differingPixels(pages[0], pages[kPages]), 50) << "round the pages, the first is not as it was";

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
