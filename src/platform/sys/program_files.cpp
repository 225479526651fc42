#include "platform/sys/program_files.h"

#include "platform/text/cp932.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

namespace mirelo::sys {

namespace {

std::string systemError(const char* what, const std::filesystem::path& path, int err)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void adopt(int fd)
    {
        reset();
        fd_ = fd;
    }
    // Closes; false with errno set when closing reports an error (a write
    // that did not reach the disk can show only here).
    bool reset()
    {
        if (fd_ < 0)
            return true;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name for the temporary file beside the target: hidden, after the
// target's name (so a name too long for the folder fails here, before
// anything is written), never one that exists.
std::string temporaryName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
           std::to_string(seed % 100000) + "-" + std::to_string(counter++) + ".tmp";
}

} // namespace

FolderEnvironment FolderEnvironment::fromProcess()
{
    auto variable = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    FolderEnvironment env{variable(kProgramFolderVariable), variable("XDG_DATA_HOME"), variable("HOME"), {}};
    if (env.home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            env.home = pw->pw_dir;
    std::error_code ec;
    env.workingFolder = std::filesystem::current_path(ec);
    return env;
}

std::optional<std::filesystem::path> programDataFolder(std::string_view programName, const FolderEnvironment& env)
{
    if (!env.programFolder.empty()) {
        const std::filesystem::path named(env.programFolder);
        return (named.is_absolute() ? named : env.workingFolder / named).lexically_normal();
    }
    // The XDG base directory rules: a relative XDG_DATA_HOME is
    // invalid and ignored.
    std::filesystem::path base;
    if (const std::filesystem::path data(env.dataHome); data.is_absolute())
        base = data;
    else if (const std::filesystem::path home(env.home); home.is_absolute())
        base = home / ".local" / "share";
    else
        return std::nullopt;
    return (base / "mirelo" / std::filesystem::path(std::string(programName))).lexically_normal();
}

std::string prepareProgramFolder(const std::filesystem::path& folder)
{
    // Each missing folder on the way is made by itself, so that the ones
    // this program makes are its owner's only, as data folders are.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return systemError("cannot make", made, errno);
    }
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0)
        return systemError("cannot reach", folder, errno);
    if (!S_ISDIR(st.st_mode))
        return folder.string() + " is not a folder";
    // Whether a file can really be made here: permissions, a read-only
    // file system or an immutable folder all show only when one is tried.
    const std::filesystem::path probe = folder / temporaryName(folder / "write-test");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return systemError("cannot write into", folder, errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view cp932Name)
{
    return folder / std::filesystem::path(text::toUtf8(cp932Name));
}

bool isBareFileName(std::string_view cp932Name)
{
    if (cp932Name.empty() || !text::isValidCp932(cp932Name))
        return false;
    const QString name = text::toQString(cp932Name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u == u':' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

std::optional<std::filesystem::path> bareProgramFile(const std::filesystem::path& folder, std::string_view cp932Name)
{
    if (!isBareFileName(cp932Name))
        return std::nullopt;
    return programFile(folder, cp932Name);
}

std::optional<std::filesystem::path> existingProgramFile(const std::filesystem::path& folder,
                                                         std::string_view cp932Name)
{
    if (folder.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> file = bareProgramFile(folder, cp932Name);
    struct stat st {};
    if (!file || ::lstat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return file;
}

FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit, FollowLinks links)
{
    FileRead result;
    // Non-blocking, so that a FIFO planted at the name cannot hold the
    // program up: it is refused below, like a device or a folder.
    Fd fd(::open(path.c_str(),
                 O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == FollowLinks::No ? O_NOFOLLOW : 0)));
    if (fd.get() < 0) {
        const int err = errno;
        result.outcome = (err == ENOENT || err == ENOTDIR) ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable;
        result.error = err == ELOOP && links == FollowLinks::No ? "a symbolic link: " + path.string()
                                                                 : systemError("cannot open", path, err);
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.outcome = FileRead::Outcome::Unreadable;
        result.error = systemError("cannot examine", path, errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.outcome = FileRead::Outcome::Unreadable;
        result.error = "not a regular file: " + path.string();
        return result;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.error = path.string() + " holds " + std::to_string(st.st_size) + " bytes, more than " +
                       std::to_string(limit);
        return result;
    }
    // The size may change while we read: never more than one byte past the
    // limit, which tells a file grown too large.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(limit + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.outcome = FileRead::Outcome::Unreadable;
            result.error = systemError("cannot read", path, errno);
            return result;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.error = path.string() + " grew beyond " + std::to_string(limit) + " bytes";
        return result;
    }
    bytes.resize(got);
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

namespace {

enum class Access { KeepOrDefault, OwnerOnly, NewOnly, NewOwnerOnly };

// Gives the temporary file the name without replacing what is there:
// EEXIST when the name is taken. A file system that cannot rename so gets
// a hard link, which never replaces either.
int claimName(const std::filesystem::path& temporary, const std::filesystem::path& path)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(temporary.c_str(), path.c_str()) != 0)
        return errno;
    ::unlink(temporary.c_str());
    return 0;
}

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error, Access access,
                     bool* exists = nullptr)
{
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (path.filename().empty())
        return fail("not a file name: " + path.string());
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    const bool newOnly = access == Access::NewOnly || access == Access::NewOwnerOnly;
    const bool ownerOnly = access == Access::OwnerOnly || access == Access::NewOwnerOnly;
    struct stat old {};
    const bool present = ::lstat(path.c_str(), &old) == 0;
    if (present && newOnly) {
        if (exists)
            *exists = true;
        return fail("already there: " + path.string());
    }
    // An existing file keeps its permissions, unless the file is private;
    // a link or nothing at the name gets a new file's.
    const bool keepMode = present && S_ISREG(old.st_mode);

    std::filesystem::path temporary;
    Fd fd;
    for (int attempt = 0; attempt < 16 && fd.get() < 0; ++attempt) {
        temporary = folder / temporaryName(path);
        fd.adopt(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        ownerOnly ? 0600 : 0666));
        if (fd.get() < 0 && errno != EEXIST)
            return fail(systemError("cannot create a file beside", path, errno));
    }
    if (fd.get() < 0)
        return fail(systemError("cannot create a file beside", path, EEXIST));

    auto abandon = [&](const char* what, int err) {
        fd.reset();
        ::unlink(temporary.c_str());
        return fail(systemError(what, path, err));
    };
    if (ownerOnly) {
        if (::fchmod(fd.get(), 0600) != 0)
            return abandon("cannot set the permissions of", errno);
    } else if (keepMode && ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        return abandon("cannot set the permissions of", errno);
    }
    if (!writeAll(fd.get(), bytes))
        return abandon("cannot write", errno);
    if (::fsync(fd.get()) != 0)
        return abandon("cannot flush", errno);
    if (!fd.reset())
        return abandon("cannot close", errno);
    if (newOnly) {
        if (const int err = claimName(temporary, path); err != 0) {
            if (err == EEXIST && exists)
                *exists = true;
            return abandon("cannot create", err);
        }
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // rename replaces the name itself, whatever is there: a link is
        // not followed.
        return abandon("cannot replace", errno);
    }
    // The rename is on the disk once the folder is.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return true;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    return writeAtomically(path, bytes, error, Access::KeepOrDefault);
}

bool writePrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    return writeAtomically(path, bytes, error, Access::OwnerOnly);
}

NewFileWrite writeNewFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    bool exists = false;
    if (writeAtomically(path, bytes, error, Access::NewOnly, &exists))
        return NewFileWrite::Written;
    return exists ? NewFileWrite::Exists : NewFileWrite::Failed;
}

NewFileWrite writeNewPrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                           std::string* error)
{
    bool exists = false;
    if (writeAtomically(path, bytes, error, Access::NewOwnerOnly, &exists))
        return NewFileWrite::Written;
    return exists ? NewFileWrite::Exists : NewFileWrite::Failed;
}

} // namespace mirelo::sys
