#pragma once
// A folder that refuses new files, for the tests of what a failed write
// leaves behind.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace mirelo::testing {

// Makes a folder refuse new files: read-only for everybody but root, and
// immutable for root too where the file system allows it. False when the
// folder could not be made so (or back again); a test then skips.
inline bool makeUnwritable(const std::filesystem::path& folder, bool on)
{
    auto immutable = [&] {
        if (::geteuid() != 0)
            return true;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    };
    // An immutable folder takes no chmod: the flag goes on last, off first.
    if (!on && !immutable())
        return false;
    if (::chmod(folder.c_str(), on ? 0555 : 0755) != 0)
        return false;
    return !on || immutable();
}

} // namespace mirelo::testing
