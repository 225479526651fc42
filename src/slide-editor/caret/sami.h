#pragma once
// The SAMI caption file ("SAMIファイル.smi") made from a caret pre-roll:
// a fixed head with the one style (horizontal, 18 points, white on black,
// left aligned), a caption start at every page separator and a line for
// every text line, ruby and format symbols dropped. Pure, over CP932
// lines; the window gives it the pre-roll without its comment and
// settings lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slide_editor::caret {

// The file's default name, its extension and the save dialog's filter
// (UTF-8 here; the window shows them in CP932).
inline constexpr const char* kSamiFileName = "SAMIファイル.smi";
inline constexpr const char* kSamiExtension = "smi";
inline constexpr const char* kSamiFilter = "ＳＡＭＩファイル（*.smi)|*.smi|全てのファイル(*.*)|*.*";

// A page without a usable time starts this long after the one before.
inline constexpr int kSamiUntimedStepMs = 1000;
// A comma field keeps at most this many bytes, cut on a character boundary.
inline constexpr std::size_t kSamiFieldBytes = 255;
// A line is read as at most this many comma fields.
inline constexpr int kSamiFields = 20;

// The 26 lines before the captions, in CP932.
const std::vector<std::string>& samiHeadLines();

struct SamiExport {
    std::vector<std::string> lines; // the whole file, head to end
    int untimedPages = 0;           // pages given the time before + 1 s
    int extraCommas = 0;            // commas after the nineteenth, over all lines
};

// The caption file of these lines. A separator line ("/" as its first
// field) starts a caption at its time, or 1 s after the caption before
// when it has none or a malformed one (the first at 1000); a line whose
// second field is "ルビ" gives nothing; every other line gives its
// visible text and "<br>": "^" dropped, brackets and what they hold
// dropped (each line starts outside brackets), "<", ">" and "&" written
// as character references so that no caption can break the file.
// pass runs before each line.
SamiExport samiLines(const std::vector<std::string>& caretLines, const std::function<void()>& pass = {});

} // namespace mirelo::slide_editor::caret
