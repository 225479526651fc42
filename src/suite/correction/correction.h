#pragma once
// A correction of text already on the caption screens: the notice that
// carries it on the correction port, what a receiver makes of one, and the
// replacement in the newest rows of the display text (the display
// buffer's lines, each followed by CR LF). Pure functions over CP932 bytes;
// the correction windows of every program share them.

#include "platform/text/cp932.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirelo::correction {

using text::Bytes;

// Positions: every occurrence, or the first to fifth counted from the end.
inline constexpr int kEveryOccurrence = 0;
inline constexpr int kLastOccurrence = 1;
inline constexpr int kPositionCount = 6;
// Colours: 0 to 7 the tags "`1" to "`8", 8 none.
inline constexpr int kNoColour = 8;
inline constexpr int kColourCount = 9;
// Receivers drop a datagram of this many bytes or more.
inline constexpr std::size_t kNoticeLimit = 1024;

// "old,new,true|false,position,colour".
struct CorrectionNotice {
    Bytes oldText;
    Bytes newText;
    bool telop = false;
    int position = kLastOccurrence;
    int colour = 0;
    bool operator==(const CorrectionNotice&) const = default;
};
Bytes encodeCorrectionNotice(const CorrectionNotice& n);

// Why a notice is not sent: a half-width comma in a text would shift the
// fields at every receiver, and a notice that reaches kNoticeLimit once on
// the wire is dropped by all of them.
enum class SendRefusal { None, Comma, TooLong };
SendRefusal checkOutgoing(const CorrectionNotice& n, std::size_t wireBytes);

// What a receiver does with a received (deciphered) text.
enum class DropReason { None, BadPosition, BadColour };
struct ReceivedCorrection {
    DropReason dropped = DropReason::None;
    // The fields as they apply: texts cleaned, an out-of-range position
    // the last occurrence, an out-of-range colour the first tag.
    CorrectionNotice notice;
};
// The text split at its first five commas (the rest ignored, missing
// fields empty). A position or colour that is no decimal integer drops the
// notice before anything of it applies.
ReceivedCorrection decodeCorrectionNotice(std::string_view text);
// The explanation page's words for a drop (UTF-8).
const char* dropReasonText(DropReason r);

// The replacement: "`k" + new + "`0" for the tags, the bare text for none.
Bytes replacementText(std::string_view newText, int colour);

struct AppliedCorrection {
    // The display text from start on, afterwards: only the scanned rows
    // are copied, so the cost follows the rows, not the buffer. start is
    // the scan's start (a line break, or 0).
    std::size_t start = 0;
    Bytes tail;
    int replaced = 0;                            // occurrences replaced
    std::size_t firstChange = std::string::npos; // first byte that differs
    // The whole text afterwards.
    Bytes text(std::string_view before) const { return Bytes(before.substr(0, start)) + tail; }
};
// The correction over the display text: the old text is looked for,
// byte-exact at character starts, from the line break before the last
// displayRows lines to the end; an occurrence right after a "`" (the digit
// of a tag) is passed over. Every occurrence is replaced for
// kEveryOccurrence, else the chosen one counted from the end, or none when
// there are fewer. An empty old text matches nothing.
AppliedCorrection applyCorrection(std::string_view displayText, int displayRows, std::string_view oldText,
                                  std::string_view newText, int position, int colour);

// "訂正：「" old "」→「" new "」".
Bytes correctionTelopText(std::string_view oldText, std::string_view newText);

} // namespace mirelo::correction
