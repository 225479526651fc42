// A real mirelo-belan and a real mirelo-arvo-scoreboard on two hosts of the
// test LAN find each other and pair by themselves; closing the input
// edition tells its partner. The wire is watched on host 1 (the input
// edition's) with a packet socket, as the pairing test of two display
// editions does: an accept from each side and no cancel before closing
// means both were paired until then.
#include "host_tap.h"
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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

} // namespace
} // namespace mirelo::testing
