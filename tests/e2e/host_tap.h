#pragma once
// What a host of the test LAN sends and receives, seen on its own interface:
// a packet socket opened inside the host's network namespace sees every
// datagram of that host, so tests need no capture tool and the programs
// need no test hooks.

#include <QtGlobal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace mirelo::testing {

using Clock = std::chrono::steady_clock;

struct Seen {
    std::string from, to;
    bool outgoing = false; // sent by the tapped host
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
            sockaddr_ll link{};
            socklen_t linkSize = sizeof link;
            const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&link), &linkSize);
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
            out.push_back({a, b, link.sll_pkttype == PACKET_OUTGOING, dport,
                           std::string(reinterpret_cast<const char*>(udp + 8), len >= 8 ? len - 8 : 0), Clock::now()});
        }
    }

private:
    int fd_ = -1;
};

// Whether process pid runs the program file name. The lan tool execs into
// the program, so once it does, the process lives in its host and a tap can
// be opened from it.
inline bool runsProgram(qint64 pid, const char* name)
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return !ec && exe.filename() == name;
}

} // namespace mirelo::testing
