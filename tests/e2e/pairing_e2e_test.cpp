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
    QProcess* p1 = lan.start(1, TestLan::binary(program));
    ASSERT_EQ(p1->state(), QProcess::Running);
    // The tool execs into the program; once it runs, it is in host 1.
    ASSERT_TRUE(waitUntil([&] { return runsProgram(p1->processId(), program); }, kPatientMs, 10));
    HostTap tap(p1->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 1";

    QProcess* p2 = lan.start(2, TestLan::binary(program));
    ASSERT_EQ(p2->state(), QProcess::Running);

    auto find = [](const std::vector<Seen>& seen, std::size_t from, std::size_t to, const std::string& src, int port,
                   const std::string& text) {
        for (std::size_t i = from; i < to && i < seen.size(); ++i)
            if (seen[i].from == src && seen[i].toPort == port && seen[i].payload == text)
                return static_cast<long>(i);
        return -1L;
    };
    const std::string accept1Text = a + "," + b + ",pc1,Req-Partner,Ans";
    const std::string accept2Text = b + "," + a + ",pc2,Req-Partner,Ans";
    const std::string cancel1Text = a + "," + b + ",pc1,Can-Partner,Ans";
    const std::string leave1Text = a + ",pc1," + text::sj("離脱");

    // Both start-up timers (five seconds each, later on a busy machine) and
    // the answers: until each side has accepted the other.
    std::vector<Seen> seen;
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, [&](const std::vector<Seen>& s) {
        return find(s, 0, s.size(), a, 6719, accept1Text) >= 0 && find(s, 0, s.size(), b, 6719, accept2Text) >= 0;
    });
    // Program 1 takes 2 as partner once it has read 2's accept.
    waitUntil([&] { return lan.portQueueEmpty(1, 6719); }, kPatientMs, 200);
    tap.drain(seen);
    const std::size_t beforeClose = seen.size();
    ::kill(static_cast<pid_t>(p1->processId()), SIGTERM);
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, [&](const std::vector<Seen>& s) {
        return find(s, beforeClose, s.size(), a, 6724, leave1Text) >= 0;
    });
    ASSERT_TRUE(p1->waitForFinished(kPatientMs));
    EXPECT_EQ(p1->exitCode(), 0) << p1->readAll().toStdString();
    tap.drain(seen);

    std::string trace;
    for (const Seen& s : seen)
        trace += s.from + " -> " + s.to + ":" + std::to_string(s.toPort) + "  " + text::toUtf8(s.payload) + "\n";

    // They found each other: 2's search, 1's answer, 2's answer back.
    EXPECT_GE(find(seen, 0, beforeClose, b, 6722, b + ",pc2,Req,1"), 0) << trace;
    EXPECT_GE(find(seen, 0, beforeClose, a, 6718, a + "," + b + ",pc1,Ans"), 0) << trace;
    EXPECT_GE(find(seen, 0, beforeClose, b, 6718, b + "," + a + ",pc2,Ans"), 0) << trace;
    // Each took the other as partner and said so; nobody cancelled before
    // closing.
    ASSERT_GE(find(seen, 0, beforeClose, a, 6719, accept1Text), 0) << trace;
    ASSERT_GE(find(seen, 0, beforeClose, b, 6719, accept2Text), 0) << trace;
    for (std::size_t i = 0; i < beforeClose; ++i)
        EXPECT_EQ(seen[i].payload.find("Can-Partner"), std::string::npos) << trace;

    // Closing 1: its cancel, then its leave notice, go to 2.
    const long cancel1 = find(seen, beforeClose, seen.size(), a, 6719, cancel1Text);
    const long leave1 = find(seen, beforeClose, seen.size(), a, 6724, leave1Text);
    EXPECT_GE(cancel1, 0) << trace;
    EXPECT_GT(leave1, cancel1) << trace;

    ::kill(static_cast<pid_t>(p2->processId()), SIGTERM);
    ASSERT_TRUE(p2->waitForFinished(kPatientMs));
    EXPECT_EQ(p2->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
