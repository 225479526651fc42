#include "platform/sys/instance_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace mirelo::sys {

namespace {

// More copies than a PC can run side by side.
constexpr int kHolderNames = 64;

struct LockAddress {
    sockaddr_un addr{};
    socklen_t length = 0;
};

// Holder k of the lock. A name in the abstract socket namespace belongs to
// the network namespace, not to a folder, so each host of a test LAN is a
// PC of its own, and the kernel drops the name when the process dies,
// however it dies.
LockAddress holderAddress(const std::string& name, int k)
{
    LockAddress a;
    a.addr.sun_family = AF_UNIX;
    const std::string full = "mirelo-lock-" + name + "-" + std::to_string(k);
    // sun_path[0] stays zero: the abstract namespace.
    const std::size_t len = std::min(full.size(), sizeof(a.addr.sun_path) - 1);
    std::memcpy(a.addr.sun_path + 1, full.data(), len);
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + len);
    return a;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0); }

// Whether some process holds holder name k: a datagram socket there
// accepts a connection.
bool holderTaken(const std::string& name, int k)
{
    const int fd = newSocket();
    if (fd < 0)
        return false;
    const LockAddress a = holderAddress(name, k);
    const bool taken = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) == 0;
    ::close(fd);
    return taken;
}

// A named mutex exists while any copy has it open: here every copy binds a
// holder name of its own, and a start that finds any of them bound knows
// another copy runs. A copy holds the first free name; the ones before it
// are taken (that is how it found it free), the ones after it are asked.
// Two starts at the same moment cannot both miss each other: the one that
// loses a name to the other sees it taken.
class SystemInstanceLock final : public InstanceLock {
public:
    ~SystemInstanceLock() override { release(); }

    bool acquire(const std::string& name) override
    {
        release();
        bool others = false;
        int k = 0;
        for (; k < kHolderNames; ++k) {
            const int fd = newSocket();
            if (fd < 0)
                return !others; // no lock to be had; never stop the user for that
            const LockAddress a = holderAddress(name, k);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) == 0) {
                fd_ = fd;
                break;
            }
            const int err = errno;
            ::close(fd);
            if (err != EADDRINUSE)
                return !others;
            others = true;
        }
        for (int j = k + 1; j < kHolderNames && !others; ++j)
            others = holderTaken(name, j);
        return !others;
    }

    void release() override
    {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

} // namespace

std::unique_ptr<InstanceLock> makeSystemInstanceLock() { return std::make_unique<SystemInstanceLock>(); }

} // namespace mirelo::sys
