#pragma once
// Line numbers put before the lines of a pre-roll and taken off again, and
// the check of a line number typed for a jump: CP932 text rules without a
// control, shared by the template pre-roll and the slide editor's source
// text.

#include "platform/text/cp932.h"

#include <string_view>

namespace mirelo::text_tools {

using text::Bytes;

// The most lines a text may have for numbers: four digits.
inline constexpr int kMostNumberedLines = 9999;
// "[0001]" for 1: the six bytes put before line number n (1 to 9999).
Bytes lineNumberPrefix(int n);
// A line that starts with "[", four digits "0" to "9" and "]", in or out of
// sequence: the six bytes the removal takes off.
bool startsWithLineNumber(std::string_view line);
// What a line that has no number becomes on removal with the error mark:
// the decimal n, "【行番号削除エラー】", then after (a window's own addition,
// CP932) and the old text.
Bytes lineNumberErrorLine(int n, std::string_view line, std::string_view after = {});

// What a typed line number is: usable (all half-width digits), or the
// first fault found going through it byte by byte.
enum class LineNumberText { Usable, Empty, DoubleByte, NotDigit };
LineNumberText checkLineNumberText(std::string_view text);
// The message of a fault (CP932): "空白です。", "全角文字が入っています。",
// "半角英字が入っています。"; empty for a usable text.
Bytes lineNumberTextMessage(LineNumberText fault);

} // namespace mirelo::text_tools
