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

// A socket made inside the network namespace at nsPath by make(), or -1.
// Only this thread enters the namespace, and only while the socket is made:
// a socket stays in the namespace it was created in.
template <typename Make>
int socketInHost(const std::string& nsPath, Make make)
{
    const int here = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = ::open(nsPath.c_str(), O_RDONLY | O_CLOEXEC);
    int fd = -1;
    if (here >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0) {
        fd = make();
        if (::setns(here, CLONE_NEWNET) != 0)
            std::abort(); // the test thread must not stay in the host
    }
    if (here >= 0)
        ::close(here);
    if (target >= 0)
        ::close(target);
    return fd;
}

// A UDP socket bound to port (0: any) in the host at nsPath.
inline int udpSocketIn(const std::string& nsPath, int port)
{
    return socketInHost(nsPath, [port] {
        int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(static_cast<uint16_t>(port));
        where.sin_addr.s_addr = htonl(INADDR_ANY);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
            ::close(fd);
            fd = -1;
        }
        return fd;
    });
}

inline sockaddr_in addressOf(const std::string& ip, int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

inline void sendTo(int fd, const sockaddr_in& to, const std::string& bytes)
{
    (void)::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// A packet socket on eth0 of the network namespace that process pid lives
// in. Only this thread enters the namespace, and only while the socket is
// made: a socket stays in the namespace it was created in.
class HostTap {
public:
    explicit HostTap(qint64 pid)
    {
        fd_ = socketInHost("/proc/" + std::to_string(pid) + "/ns/net", [] {
            int fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL));
            sockaddr_ll where{};
            where.sll_family = AF_PACKET;
            where.sll_protocol = htons(ETH_P_ALL);
            where.sll_ifindex = static_cast<int>(::if_nametoindex("eth0"));
            if (fd >= 0 && (where.sll_ifindex == 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)) {
                ::close(fd);
                fd = -1;
            }
            return fd;
        });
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
        collectUntilSeen(until, out, [](const std::vector<Seen>&) { return false; });
    }

    // Collects them until what was collected holds the state the test waits
    // for (checked after every datagram), or until the deadline; whether it
    // holds.
    template <typename State>
    bool collectUntilSeen(Clock::time_point until, std::vector<Seen>& out, State seen) const
    {
        while (!seen(out)) {
            if (Clock::now() >= until)
                return false;
            collectOne(until, out);
        }
        return true;
    }

    // Collects what has arrived so far, without waiting for more.
    void drain(std::vector<Seen>& out) const
    {
        while (collectOne(Clock::now(), out)) {
        }
    }

private:
    // Reads one packet, waiting for it until the deadline; whether one was
    // read (a datagram of another port is read and left out).
    bool collectOne(Clock::time_point until, std::vector<Seen>& out) const
    {
        unsigned char buf[70000];
        pollfd p{fd_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0)
            return false;
        sockaddr_ll link{};
        socklen_t linkSize = sizeof link;
        const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&link), &linkSize);
        if (n < 28 || (buf[0] >> 4) != 4 || buf[9] != 17)
            return true;
        const std::size_t ihl = static_cast<std::size_t>(buf[0] & 0x0F) * 4;
        if (static_cast<std::size_t>(n) < ihl + 8)
            return true;
        const unsigned char* udp = buf + ihl;
        const int dport = (udp[2] << 8) | udp[3];
        if (dport < 6711 || dport > 6739)
            return true;
        char a[INET_ADDRSTRLEN], b[INET_ADDRSTRLEN];
        ::inet_ntop(AF_INET, buf + 12, a, sizeof a);
        ::inet_ntop(AF_INET, buf + 16, b, sizeof b);
        const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>((udp[4] << 8) | udp[5]),
                                                      static_cast<std::size_t>(n) - ihl);
        out.push_back({a, b, link.sll_pkttype == PACKET_OUTGOING, dport,
                       std::string(reinterpret_cast<const char*>(udp + 8), len >= 8 ? len - 8 : 0), Clock::now()});
        return true;
    }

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
