/*
 * Names log files by date and time and writes each as a new file. saveDateTimeFile builds the stem
 * and passes it to saveWithoutReplacing, which tries numbered names until the write itself finds
 * one free.
 */
#include "suite/logs/date_time_file.h"

#include "platform/sys/program_files.h"

#include <algorithm>

namespace mirelo::logs {

std::string dateTimeStem(const sys::LocalDateTime& at)
{
    std::string stem = sys::shortDateText(at) + "-" + sys::longTimeText(at.time);
    // A slash would be read as a folder separator, and Windows takes no colon in a file name.
    std::replace_if(stem.begin(), stem.end(), [](char c) { return c == '/' || c == ':'; }, '_');
    return stem;
}

std::filesystem::path dateTimeFileName(const std::filesystem::path& folder, const sys::LocalDateTime& at,
                                       std::string_view cp932Tail)
{
    return sys::programFile(folder, dateTimeStem(at) + std::string(cp932Tail));
}

SavedFile saveWithoutReplacing(const std::filesystem::path& folder, std::string_view cp932Stem,
                               std::string_view cp932Tail, std::string_view bytes)
{
    SavedFile saved;
    // The first try carries no number, so a second save under the same stem ends in _2 before its
    // tail.
    for (int n = 1; n <= kMaxNameTries; ++n) {
        std::string name(cp932Stem);
        if (n > 1)
            name += "_" + std::to_string(n);
        name += cp932Tail;
        const std::filesystem::path path = sys::programFile(folder, name);
        std::string error;
        // What was said in a meeting is for the owner of the folder only.
        switch (sys::writeNewPrivateFileAtomically(path, bytes, &error)) {
        case sys::NewFileWrite::Written:
            saved.ok = true;
            saved.path = path;
            saved.cp932Name = std::move(name);
            return saved;
        // Only a taken name leads to another try. The write reports it, so no separate look
        // beforehand leaves a gap in which the file could appear.
        case sys::NewFileWrite::Exists:
            continue;
        case sys::NewFileWrite::Failed:
            saved.error = std::move(error);
            return saved;
        }
    }
    saved.error = "no free name for " + sys::programFile(folder, std::string(cp932Stem) + std::string(cp932Tail)).string();
    return saved;
}

SavedFile saveDateTimeFile(const std::filesystem::path& folder, const sys::LocalDateTime& at,
                           std::string_view cp932Tail, std::string_view bytes)
{
    return saveWithoutReplacing(folder, dateTimeStem(at), cp932Tail, bytes);
}

} // namespace mirelo::logs
