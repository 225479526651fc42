#pragma once
// The program folder, where a program keeps every file of its own, and its
// files: where a file named in CP932 lives, whether a
// name that came from outside (a settings line, a peer) is a bare file name,
// reading a file whole within a size limit, and writing one whole and
// atomically. Every file the programs read or write goes through here.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::sys {

// ---- where a program keeps its files

// Names the folder a program uses instead of its data folder: tests,
// portable use, several copies side by side.
inline constexpr const char* kProgramFolderVariable = "MIRELO_PROGRAM_FOLDER";

// What decides a program's folder; fromProcess reads the real environment
// (and the password database when HOME is not set).
struct FolderEnvironment {
    std::string programFolder; // MIRELO_PROGRAM_FOLDER
    std::string dataHome;      // XDG_DATA_HOME
    std::string home;          // HOME
    std::filesystem::path workingFolder;
    static FolderEnvironment fromProcess();
};

// The folder a program keeps its files in: the one MIRELO_PROGRAM_FOLDER
// names (a relative one from the working folder), else the program's own
// data folder, $XDG_DATA_HOME/mirelo/<program> or, when that is unset or
// not absolute, ~/.local/share/mirelo/<program>. Nothing when no home
// folder is known either.
std::optional<std::filesystem::path> programDataFolder(std::string_view programName, const FolderEnvironment& env);

// Makes the folder where it is missing (the folders made are the owner's
// only) and tries a file in it. Empty when the folder is there and takes
// files; otherwise why not (the system's words).
std::string prepareProgramFolder(const std::filesystem::path& folder);

// ---- files of the folder

// The file of folder named cp932Name. Names are stored on disk as their
// UTF-8 equivalent (contents stay CP932). The name is not checked: names
// from outside go through bareProgramFile.
std::filesystem::path programFile(const std::filesystem::path& folder, std::string_view cp932Name);

// True when cp932Name, decoded, is a bare file name: well-formed CP932, not
// empty, not "." or "..", and without a separator ('/' or '\'), a colon (a
// drive "X:" or a stream) or a control character. The test is on the
// characters, not the bytes: 0x5C is also the trail byte of characters such
// as "表" (0x95 0x5C), which makes a valid bare name.
bool isBareFileName(std::string_view cp932Name);

// The file of folder named cp932Name when the name is bare; nothing else.
std::optional<std::filesystem::path> bareProgramFile(const std::filesystem::path& folder, std::string_view cp932Name);

// The file of folder named cp932Name when the name is bare and that name
// itself is a regular file of the folder: not a symbolic link (to wherever
// it points), a folder, a FIFO or a device. Every file whose name came from
// outside is looked up here before it is used; a read of it passes
// FollowLinks::No, so that a link planted after the look-up is refused too.
std::optional<std::filesystem::path> existingProgramFile(const std::filesystem::path& folder,
                                                         std::string_view cp932Name);

// Whether a read may go through a symbolic link at the file's own name.
enum class FollowLinks { Yes, No };

// The most a file read whole may hold, unless the caller says otherwise.
constexpr std::size_t kDefaultFileReadLimit = 1024 * 1024;

struct FileRead {
    enum class Outcome {
        Read,       // bytes holds the whole file
        Missing,    // no such file
        TooLarge,   // larger than the limit; not read
        Unreadable, // not a regular file, or the system refused (error says why)
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string error;
    bool ok() const { return outcome == Outcome::Read; }
};

// Reads the file whole, once, refusing one larger than limit bytes without
// reading it (and stopping at limit + 1 bytes should it grow meanwhile). A
// FIFO, device or folder is unreadable, so reading never blocks. With
// FollowLinks::No a symbolic link at the name is unreadable as well.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit = kDefaultFileReadLimit,
                       FollowLinks links = FollowLinks::Yes);

// Writes bytes as the whole file: into a temporary file in the same folder,
// flushed to the disk, then renamed over the file. The name is replaced,
// never followed: a symbolic link planted at it is replaced by the file and
// whatever it pointed to stays untouched. A write that fails leaves the old
// file whole, removes the temporary file and says why in error. A file
// that existed keeps its permissions.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Writes bytes as a new file at path, atomically as above, but never over
// anything: where the name is taken when the file would take it (a file,
// a link, a folder), nothing is written and the outcome says Exists. The
// name is claimed in one step, so a file that appears in between is kept.
enum class NewFileWrite { Written, Exists, Failed };
NewFileWrite writeNewFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    std::string* error = nullptr);
// The same for a file only its owner may read (a log of what was said).
NewFileWrite writeNewPrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                           std::string* error = nullptr);

// The same for a file that holds a secret (a pass phrase): the file is
// readable and writable by its owner only, whatever it was before and
// whatever the umask says, and it is never readable by others in between.
bool writePrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                std::string* error = nullptr);

} // namespace mirelo::sys
