#pragma once
// The slide page file (".sl1"): the lines of a slide pre-roll as a CP932
// text, CR LF after each line, no header and no trailer. It is read whole
// and written whole and atomically, so that a failed save leaves the old
// file and a failed load leaves the pre-roll the window holds.

#include "platform/sys/program_files.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slides {

// What the dialogs propose.
inline constexpr const char* kSlideFileExtension = "sl1";
inline constexpr const char* kSlideFileName = "スライド.sl1";
inline constexpr const char* kSlideFileFilter = "スライド(*.sl1)|*.sl1|全てのファイル(*.*)|*.*";

// A pre-roll of 1000 KB loads well; a file many times that is no pre-roll
// and is not read.
inline constexpr std::size_t kSlideFileReadLimit = 8 * 1024 * 1024;
// From this size (line breaks counted) a load advises keeping pre-rolls
// small.
inline constexpr std::size_t kSlideFileNoticeBytes = 20000;

// The lines of a file's bytes: a CR LF, a lone CR or a lone LF ends a line,
// and a last line without a break counts too. No line holds CR or LF.
std::vector<std::string> slideFileLines(std::string_view bytes);
// The file's bytes: each line and CR LF.
std::string slideFileText(const std::vector<std::string>& lines);

struct SlideFileRead {
    sys::FileRead::Outcome outcome = sys::FileRead::Outcome::Missing;
    std::vector<std::string> lines;
    // The size of the pre-roll as the window holds it: the lines with a
    // CR LF each.
    std::size_t textBytes = 0;
    std::string error; // the system's words, when it refused
    bool ok() const { return outcome == sys::FileRead::Outcome::Read; }
};

SlideFileRead readSlideFile(const std::filesystem::path& file, std::size_t limit = kSlideFileReadLimit);
// False, with the system's words in error, when the file could not be
// written; the old file is then as it was.
bool writeSlideFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

// Why a read failed, for the user (CP932): the file's name and what the
// outcome says.
std::string slideFileReadError(const std::filesystem::path& file, const SlideFileRead& read);

// The advice a load of textBytes gives (CP932), nothing below the notice
// size. It names the size in whole KB after its lead (UTF-8 here): the
// slide window's, or the sender's "読み込んだ前ロールは、　".
inline constexpr std::string_view kSlideSizeNoticeLead = "読み込んだ前ロールは";
inline constexpr std::string_view kSenderSizeNoticeLead = "読み込んだ前ロールは、　";
std::optional<std::string> slideFileSizeNotice(std::size_t textBytes, std::string_view utf8Lead = kSlideSizeNoticeLead);

} // namespace mirelo::slides
