// Two real programs on two hosts of the test LAN find each other and pair by
// themselves. What they say to each other is watched on host 1's own
// interface: a packet socket opened inside host 1's network namespace sees
// every datagram host 1 sends and receives, so the test needs no capture
// tool and the programs need no test hooks.
//
// Pairing cannot be read off a window from outside, but its traces on the
// wire can. A program answers a partner request with an accept only after
// it has taken the asker as partner, and with nobody at the keyboard only a
// pairing datagram can end that again: so an accept from each side and no
// cancel before closing means both were paired until then. Closing
// program 1 then sends its cancel (only sent while it has a partner) and
// its leave notice.
#include "host_tap.h"
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

TEST(EndToEnd, TwoProgramsFindEachOtherAndPairByThemselves)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QString ip1, ip2;
    lan.run({QStringLiteral("ip"), QStringLiteral("1")}, &ip1);
    lan.run({QStringLiteral("ip"), QStringLiteral("2")}, &ip2);
    const std::string a = ip1.trimmed().toStdString(), b = ip2.trimmed().toStdString();

    const char* program = "mirelo-arvo-scoreboard";
    const auto start = Clock::now();
    QProcess* p1 = lan.start(1, TestLan::binary(program));
    ASSERT_EQ(p1->state(), QProcess::Running);
    // The tool execs into the program; once it runs, it is in host 1.
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (!runsProgram(p1->processId(), program) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(runsProgram(p1->processId(), program));
    HostTap tap(p1->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 1";

    QProcess* p2 = lan.start(2, TestLan::binary(program));
    ASSERT_EQ(p2->state(), QProcess::Running);

    // Both start-up timers (five seconds each) and the answers.
    std::vector<Seen> seen;
    tap.collectUntil(start + std::chrono::seconds(8), seen);
    const std::size_t beforeClose = seen.size();
    ::kill(static_cast<pid_t>(p1->processId()), SIGTERM);
    tap.collectUntil(Clock::now() + std::chrono::milliseconds(1500), seen);
    ASSERT_TRUE(p1->waitForFinished(10000));
    EXPECT_EQ(p1->exitCode(), 0) << p1->readAll().toStdString();

    auto find = [&](std::size_t from, std::size_t to, const std::string& src, int port, const std::string& text) {
        for (std::size_t i = from; i < to; ++i)
            if (seen[i].from == src && seen[i].toPort == port && seen[i].payload == text)
                return static_cast<long>(i);
        return -1L;
    };
    std::string trace;
    for (const Seen& s : seen)
        trace += s.from + " -> " + s.to + ":" + std::to_string(s.toPort) + "  " + text::toUtf8(s.payload) + "\n";

    // They found each other: 2's search, 1's answer, 2's answer back.
    EXPECT_GE(find(0, beforeClose, b, 6722, b + ",pc2,Req,1"), 0) << trace;
    EXPECT_GE(find(0, beforeClose, a, 6718, a + "," + b + ",pc1,Ans"), 0) << trace;
    EXPECT_GE(find(0, beforeClose, b, 6718, b + "," + a + ",pc2,Ans"), 0) << trace;
    // Each took the other as partner and said so, well within the first
    // seconds; nobody cancelled before closing.
    const long accept1 = find(0, beforeClose, a, 6719, a + "," + b + ",pc1,Req-Partner,Ans");
    const long accept2 = find(0, beforeClose, b, 6719, b + "," + a + ",pc2,Req-Partner,Ans");
    ASSERT_GE(accept1, 0) << trace;
    ASSERT_GE(accept2, 0) << trace;
    EXPECT_LT(seen[static_cast<std::size_t>(std::max(accept1, accept2))].at - start, std::chrono::seconds(7)) << trace;
    for (std::size_t i = 0; i < beforeClose; ++i)
        EXPECT_EQ(seen[i].payload.find("Can-Partner"), std::string::npos) << trace;

    // Closing 1: its cancel, then its leave notice, go to 2.
    const long cancel1 = find(beforeClose, seen.size(), a, 6719, a + "," + b + ",pc1,Can-Partner,Ans");
    const long leave1 = find(beforeClose, seen.size(), a, 6724, a + ",pc1," + text::sj("離脱"));
    EXPECT_GE(cancel1, 0) << trace;
    EXPECT_GT(leave1, cancel1) << trace;

    ::kill(static_cast<pid_t>(p2->processId()), SIGTERM);
    ASSERT_TRUE(p2->waitForFinished(10000));
    EXPECT_EQ(p2->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
