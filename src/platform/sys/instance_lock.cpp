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

// A name in the abstract socket namespace belongs to the network namespace,
// not to a folder, so each host of a test LAN is a PC of its own, and the
// kernel drops the name when the process dies, however it dies.
class SystemInstanceLock final : public InstanceLock {
public:
    ~SystemInstanceLock() override { release(); }

    bool acquire(const std::string& name) override
    {
        release();
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return true; // no lock to be had; never stop the user for that
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::string full = "mirelo-lock-" + name;
        // sun_path[0] stays zero: the abstract namespace.
        const std::size_t len = std::min(full.size(), sizeof(addr.sun_path) - 1);
        std::memcpy(addr.sun_path + 1, full.data(), len);
        const auto addrLen = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + len);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), addrLen) != 0) {
            const int err = errno;
            ::close(fd);
            return err != EADDRINUSE;
        }
        fd_ = fd;
        return true;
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
