#pragma once
// Taking a caption change back, and the display's own edit commands, as
// rules over texts: where the newest change of a display buffer lies in its
// text form (the lines joined by CR LF, a CR LF after the last one, every
// position a CP932 byte), what deleting the last displayed character cuts,
// and how a taken-back caption text re-enters the input part.
//
// Every cut ends at the end of the text and starts where a character
// starts, walking as the display box walks its text (a CR LF is one
// character, a lead byte and the byte after it another), so no cut ever
// leaves half a character or half a line break behind.

#include "suite/caption/display_buffer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::caption {

// The bytes from start to the end of a text are replaced by insert.
struct TailEdit {
    std::size_t start = 0;
    std::string insert;
};
// The text after the edit.
std::string applyTailEdit(std::string_view text, const TailEdit& edit);

// The cut that takes back the newest change of a buffer whose text form is
// text, given that change's growth in bytes: a new line took its text and
// its CR LF at the very end; with "空行のみ改行" (joinNonEmpty) a joined
// text went just before the final CR LF, which stays. Nothing for a growth
// of 0 or less (the change shrank the buffer, or there is none to take
// back), nor when the text holds nothing to cut.
std::optional<TailEdit> newestChangeCut(std::string_view text, int growth, bool joinNonEmpty);

// Marks at the end of the buffer that show where the next input goes. The
// display edition shows none. InputPosition: without "空行のみ改行" the last
// line is a mark line "■"; with it, the last line ends with "◆" when the
// next input joins it, or is a mark line "■" after a line break.
enum class EndMarks { None, InputPosition };

// The cut that takes back the newest input as a whole, and how many of the
// length entries that input made, within how many of the newest, are to be
// dropped with it. An input is one change without marks; with the marks it
// is the mark taken off (an entry of its own, 0 when there was none to
// take) and the text, joined with its "◆" ("空行のみ改行") or as a line
// followed by a new mark line (otherwise), so two or three changes.
struct InputCut {
    TailEdit edit;
    std::size_t removed = 0; // bytes the text form loses
    std::size_t entries = 1;
    std::size_t depth = kLengthHistoryPopDepth;
};
// With the marks the mark the input took off is back in its place after
// the cut: "◆" ending a line that holds text, the mark line "■" after a line
// break. Nothing when the newest entry is 0 or less, or there is nothing to
// cut; a cut never reaches outside the text and starts and ends where
// characters do.
std::optional<InputCut> newestInputCut(std::string_view text, const LengthHistoryEntries& lengths,
                                       bool joinNonEmpty, EndMarks marks);

// The cut of "del": one character off the end of the last line, which
// keeps its line break (a text without a final line break gets one). An
// empty last line below another goes as a whole, so the line before it
// becomes the last. Nothing for an empty text or a single empty line.
std::optional<TailEdit> lastCharacterCut(std::string_view text);

// How the input part takes a caption text back (the options on the input
// page; the second counts only together with the first).
struct TakeBackOptions {
    bool ownLine = false;        // "入力部内で改行する。": as a line of its own
    bool joinUnlessEmpty = false; // "「空行のみ改行」を指定した時": joined, only an empty text a line
};

// The input part's text (lines joined by CR LF; a final CR LF only leaves
// the caret on a new line) after taking back the text taken, after it
// (Shift+F9) or before it (F9). An empty line's mark must already be an
// empty text: an empty text taken back joins nothing, or under ownLine
// makes an empty line.
std::string inputWithTakenBack(std::string_view input, std::string_view taken, bool after, TakeBackOptions options);

} // namespace mirelo::caption
