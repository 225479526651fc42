#pragma once
// The installation's pass phrases, "通信設定.ini" in the program folder: a
// text file in CP932 with one "key=value" a line:
//
//   DefaultPassPhrase=...   the comm pass phrase box's first text (and the
//                           value the restore-defaults button puts back)
//   FallbackPassPhrase=...  what the program writes into that box when it
//                           finds the box empty
//   LogPassPhrase=...       the log pass phrase box's first text
//   LogFallbackPassPhrase=... the log cipher's phrase while that box is
//                           empty; the log viewer reads logs with the same
//                           value, so both take it from this file
//   InternetServer=...      the web server of the input edition's internet
//                           window, "http://host[:port]" or "https://...";
//                           none by default, and then nothing is sent
//   InternetCircle1=... .. InternetCircle20=...
//                           the user groups that server keeps, besides
//                           "Mirelo-ML": the first fourteen on the window's
//                           radio buttons, the last six in its list; none
//                           by default, since no server is
//
// Blank lines and lines beginning with ";" or "#" are comments; the last
// line of a key wins; the value is everything after the first "=" up to the
// line end. A missing file, a missing key or an empty value leaves the
// built-in value. A value that is not CP932 text (a file saved in another
// encoding, say) or holds a control byte is refused: the built-in value is
// used and the explanation page says which key was refused. Taking such
// bytes would give a pass phrase that no other PC types in the same way.
// A value longer than the box holds (254 bytes) is cut there at a
// character boundary, the same way on every PC that reads the same file.
// A file over 64 kB is not read at all: the built-in values are used and
// the explanation page says so. The program never writes the file. The
// phrases are never logged or shown.

#include "platform/sys/program_files.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::install {

inline constexpr const char* kCommSettingsFile = "通信設定.ini";
// A settings file of a few lines; anything bigger is not ours.
inline constexpr std::size_t kCommSettingsMaxBytes = 64 * 1024;
// The user groups an installation may name for the internet window.
inline constexpr int kInternetCircleCount = 20;

struct CommSettings {
    std::string defaultPassPhrase;  // CP932
    std::string fallbackPassPhrase; // CP932
    std::string logPassPhrase;         // CP932
    std::string logFallbackPassPhrase; // CP932
    // Explanation-page lines (tag, text) about what was not taken.
    std::vector<std::pair<std::string, std::string>> log;
    // The internet window's web server; empty unless the file names one.
    std::string internetServer;
    // Its user groups 1 to kInternetCircleCount (CP932), each empty unless
    // the file names it.
    std::vector<std::string> internetCircles;
};

// What a program takes where the file says nothing of a phrase. The log
// viewer starts its boxes with a phrase of its own.
struct CommBuiltIns {
    std::string logPassPhrase = "\x8E\x9A\x96\x8B"; // "字幕" in CP932
};

// The phrases a read of the file gives (read with kCommSettingsMaxBytes).
CommSettings commSettingsFrom(const sys::FileRead& file, const CommBuiltIns& builtIns = {});
// The file at that path read and taken as above.
CommSettings readCommSettings(const std::filesystem::path& file, const CommBuiltIns& builtIns = {});

} // namespace mirelo::install
