// A real mirelo-belan and a real mirelo-arvo-scoreboard on two hosts of a
// test LAN on 10.31.7.0/24, whose hosts have their subnet's route only: the
// classful broadcast 10.255.255.255 has no route there. With no address
// typed, their start-up searches find each other through the subnet's
// broadcast: the display edition's request reaches the input edition, each
// answers the other, within 5 s of the display edition's start.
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

TEST(EndToEnd, OnASubnettedLanTheEditionsFindEachOtherByTheirStartUpSearches)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    // The same two hosts again, on 10.31.7.0/24.
    ASSERT_EQ(lan.run({QStringLiteral("up"), QStringLiteral("2"), QStringLiteral("10.31.7")}), 0);
    const std::string a = lan.address(1), d = lan.address(2);
    ASSERT_EQ(a, "10.31.7.11");

    QProcess* input = lan.start(1, TestLan::binary("mirelo-belan"));
    ASSERT_TRUE(waitUntil([&] { return runsProgram(input->processId(), "mirelo-belan"); }, kPatientMs, 10));
    HostTap tap(input->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 1";
    ASSERT_TRUE(lan.waitForUdpPort(1, 6722));
    const auto started = Clock::now();
    QProcess* display = lan.start(2, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_EQ(display->state(), QProcess::Running);

    const std::string request = d + ",pc2,Req,1";
    const std::string answerFromA = a + "," + d + ",pc1,Ans";
    const std::string answerFromD = d + "," + a + ",pc2,Ans";
    auto at = [](const std::vector<Seen>& s, const std::string& from, int port, const std::string& text) {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i].from == from && s[i].toPort == port && s[i].payload == text)
                return static_cast<long>(i);
        return -1L;
    };
    std::vector<Seen> seen;
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, [&](const std::vector<Seen>& s) {
        return at(s, d, 6718, answerFromD) >= 0;
    });
    tap.drain(seen);
    std::string trace;
    for (const Seen& s : seen)
        trace += s.from + " -> " + s.to + ":" + std::to_string(s.toPort) + "  " + text::toUtf8(s.payload) + "\n";

    // The display edition's start-up search came by the subnet's broadcast,
    // never by the classful one, which has no route here.
    const long asked = at(seen, d, 6722, request);
    ASSERT_GE(asked, 0) << trace;
    EXPECT_EQ(seen[static_cast<std::size_t>(asked)].to, "10.31.7.255") << trace;
    for (const Seen& s : seen)
        EXPECT_NE(s.to, "10.255.255.255") << trace;
    // Each answered the other: both hold the other in their member table.
    const long fromA = at(seen, a, 6718, answerFromA);
    const long fromD = at(seen, d, 6718, answerFromD);
    ASSERT_GE(fromA, 0) << trace;
    ASSERT_GE(fromD, 0) << trace;
    EXPECT_LE(seen[static_cast<std::size_t>(fromD)].at - started, std::chrono::seconds(5)) << trace;

    for (QProcess* p : {input, display}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
