#pragma once
// A whole settings text: the header line, then one setting line a line.
// On disk it is CP932 with every line ended by CR LF and nothing after the
// last line end; in memory it is the ordered list of lines that the
// settings memo holds. The reader here checks the header and turns each
// line into a key and a value, stopping where the applier would stop; the
// keys' meanings are the key tables'.

#include "platform/sys/program_files.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::settings {

inline constexpr std::string_view kLineEnd = "\r\n";

// The lines of a file's bytes. CR LF ends a line, and so do a lone LF or
// CR (a file edited by hand elsewhere). A line end after the last line
// gives no empty line after it; an empty file has no lines.
std::vector<std::string> splitFileLines(std::string_view bytes);
// The bytes of a file holding lines: each line and CR LF, byte for byte.
std::string joinFileLines(std::span<const std::string> lines);

// True when line 0 is the header line.
bool hasHeader(std::span<const std::string> lines);

// The text that the explanation page gets for a wrong header, in CP932.
const std::string& wrongVersionText();

struct SettingEntry {
    std::size_t line = 0; // index in the memo or file (the header is 0)
    int key = 0;
    std::string value;    // field 2 as a reader keeps it
};

struct SettingsReading {
    enum class Status {
        Read,          // every line after the header is an entry
        WrongHeader,   // line 0 is not the header (an empty text too): no entries
        MalformedLine, // a key that is not an integer at badLine: the entries before it
    };
    Status status = Status::WrongHeader;
    std::vector<SettingEntry> entries;
    std::size_t badLine = 0;
    // Why the reading stopped, in CP932: wrongVersionText() or the
    // application's conversion message for the key.
    std::string error;
    bool ok() const { return status == Status::Read; }
};

// Reads lines as the applier goes through them: nothing without the
// header; then every line from index 1 in order, each key a decimal
// integer, stopping at the first line whose key is not one (an empty line
// included). Keys are not checked against any table: a second header, key
// 999 or a key nobody knows is an entry like any other, for the applier to
// ignore.
SettingsReading readSettingsLines(std::span<const std::string> lines);
SettingsReading readSettings(std::string_view fileBytes);

// The value of the last line whose key field is exactly keyField ("166"),
// looking from the last line up to line 1 (the header is never looked at);
// nothing when no line has it.
std::optional<std::string> lastValueOf(std::span<const std::string> lines, std::string_view keyField);

// A settings file holds a few hundred short lines; far more is no settings
// file, and it is not read at all (the README promises 1 MiB).
inline constexpr std::size_t kSettingsFileReadLimit = 1024 * 1024;

// The explanation page's tag for a settings file it tells about, and its
// text for one over the limit that was not read, in CP932.
const std::string& settingsFileTag();
std::string overLimitText(const std::filesystem::path& file, std::size_t limit = kSettingsFileReadLimit);
// Its text for one that is no regular file of its own (a link, a folder) or
// that the system would not let us read.
std::string refusedFileText(const std::filesystem::path& file);

// What the page "保存" offers to save into and load from, in UTF-8: the
// dialogs' filter and the file name they propose.
inline constexpr const char* kSettingsFileFilter = "表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*";
inline constexpr const char* kGeneralSettingsFile = "表示全般設定.dp9";
inline constexpr const char* kSettingsFileExtension = "dp9";

struct SettingsFileRead {
    sys::FileRead::Outcome outcome = sys::FileRead::Outcome::Missing;
    std::vector<std::string> lines;
    std::string error;
    bool ok() const { return outcome == sys::FileRead::Outcome::Read; }
};

// Reads a settings file's lines in one read of at most limit bytes (the
// header is not checked here: a wrong one is for the reader to report). A
// file over the limit is TooLarge and gives no lines. A file whose name
// comes from outside is read with FollowLinks::No.
SettingsFileRead loadSettingsFile(const std::filesystem::path& path, std::size_t limit = kSettingsFileReadLimit,
                                  sys::FollowLinks links = sys::FollowLinks::Yes);
// Writes lines as the whole file, atomically and readable by its owner
// only: the file carries the comm pass phrase.
bool saveSettingsFile(const std::filesystem::path& path, std::span<const std::string> lines,
                      std::string* error = nullptr);

} // namespace mirelo::settings
