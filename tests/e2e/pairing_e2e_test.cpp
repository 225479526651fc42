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
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct Seen {
    std::string from, to;
    int toPort = 0;
    std::string payload;
    Clock::time_point at;
};

// A packet socket on eth0 of the network namespace that process pid lives
// in. Only this thread enters the namespace, and only while the socket is
// made: a socket stays in the namespace it was created in.
class HostTap {
public:
    explicit HostTap(qint64 pid)
    {
        const int here = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const std::string there = "/proc/" + std::to_string(pid) + "/ns/net";
        const int target = ::open(there.c_str(), O_RDONLY | O_CLOEXEC);
        if (here >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0) {
            fd_ = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL));
            sockaddr_ll where{};
            where.sll_family = AF_PACKET;
            where.sll_protocol = htons(ETH_P_ALL);
            where.sll_ifindex = static_cast<int>(::if_nametoindex("eth0"));
            if (fd_ >= 0 && (where.sll_ifindex == 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)) {
                ::close(fd_);
                fd_ = -1;
            }
            if (::setns(here, CLONE_NEWNET) != 0)
                std::abort(); // the test thread must not stay in the host
        }
        if (here >= 0)
            ::close(here);
        if (target >= 0)
            ::close(target);
    }
    ~HostTap()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }

    // Collects the UDP datagrams of the membership ports until the deadline.
    void collectUntil(Clock::time_point until, std::vector<Seen>& out) const
    {
        unsigned char buf[70000];
        while (Clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0)
                continue;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n < 28 || (buf[0] >> 4) != 4 || buf[9] != 17)
                continue;
            const std::size_t ihl = static_cast<std::size_t>(buf[0] & 0x0F) * 4;
            if (static_cast<std::size_t>(n) < ihl + 8)
                continue;
            const unsigned char* udp = buf + ihl;
            const int dport = (udp[2] << 8) | udp[3];
            if (dport < 6711 || dport > 6739)
                continue;
            char a[INET_ADDRSTRLEN], b[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, buf + 12, a, sizeof a);
            ::inet_ntop(AF_INET, buf + 16, b, sizeof b);
            const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>((udp[4] << 8) | udp[5]),
                                                          static_cast<std::size_t>(n) - ihl);
            out.push_back({a, b, dport, std::string(reinterpret_cast<const char*>(udp + 8), len >= 8 ? len - 8 : 0),
                           Clock::now()});
        }
    }

private:
    int fd_ = -1;
};

bool runsProgram(qint64 pid, const char* name)
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return !ec && exe.filename() == name;
}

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
