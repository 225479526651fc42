#pragma once
// Files the programs name by the moment they are written (the saves of the
// caption log, the liaison log): the name from the clock's short date and
// long time, and a save that never replaces a file already there, so that
// two saves in the same second both survive.

#include "platform/sys/local_time.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mirelo::logs {

// The tail of a plain log file.
inline constexpr std::string_view kTextTail = ".txt";

// "2026_12_16-9_05_03": the short date, "-", the long time, every "/" and
// ":" turned into "_".
std::string dateTimeStem(const sys::LocalDateTime& at);

// folder / (stem + tail); the tail is CP932 ("連絡文.txt" for the liaison
// log).
std::filesystem::path dateTimeFileName(const std::filesystem::path& folder, const sys::LocalDateTime& at,
                                       std::string_view cp932Tail = kTextTail);

struct SavedFile {
    bool ok = false;
    std::filesystem::path path; // the file written
    std::string cp932Name;      // its name without the folder
    std::string error;          // why nothing was written
};

// The most names a save tries before it gives up ("_2" up to this).
inline constexpr int kMaxNameTries = 9999;

// Writes bytes as a new file of folder named stem + tail. Where that name
// is taken, the file is named stem + "_2" + tail, else "_3", and on: a save
// never replaces what is there, not even a file that appears while it
// writes. Each file is written whole or not at all, readable by its owner
// only.
SavedFile saveWithoutReplacing(const std::filesystem::path& folder, std::string_view cp932Stem,
                               std::string_view cp932Tail, std::string_view bytes);

// The same under the date-and-time name.
SavedFile saveDateTimeFile(const std::filesystem::path& folder, const sys::LocalDateTime& at,
                           std::string_view cp932Tail, std::string_view bytes);

} // namespace mirelo::logs
