/*
 * Byte-level rules for line numbers: lineNumberPrefix and startsWithLineNumber must agree on the
 * same six-byte shape, since the removal cuts exactly six bytes.
 */
#include "suite/text_tools/line_numbers.h"

#include <algorithm>
#include <string>

namespace mirelo::text_tools {

Bytes lineNumberPrefix(int n)
{
    Bytes digits = std::to_string(n);
    // 7 becomes "[0007]"; 10000 would give seven bytes, with a digit where startsWithLineNumber
    // wants "]". The guard also keeps the unsigned subtraction from wrapping.
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return "[" + digits + "]";
}

bool startsWithLineNumber(std::string_view line)
{
    // The length test comes first, so a short or empty line is never indexed past its end.
    if (line.size() < 6 || line[0] != '[' || line[5] != ']')
        return false;
    return std::all_of(line.begin() + 1, line.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}

Bytes lineNumberErrorLine(int n, std::string_view line, std::string_view after)
{
    return std::to_string(n) + text::sj("【行番号削除エラー】") + Bytes(after) + Bytes(line);
}

LineNumberText checkLineNumberText(std::string_view t)
{
    if (t.empty())
        return LineNumberText::Empty;
    for (const char c : t) {
        // Tested before the digit range, which a lead byte would also fail and so be reported as
        // NotDigit.
        if (text::isLeadByte(c))
            return LineNumberText::DoubleByte;
        if (c < '0' || c > '9')
            return LineNumberText::NotDigit;
    }
    return LineNumberText::Usable;
}

Bytes lineNumberTextMessage(LineNumberText fault)
{
    switch (fault) {
    case LineNumberText::Empty:
        return text::sj("空白です。");
    case LineNumberText::DoubleByte:
        return text::sj("全角文字が入っています。");
    case LineNumberText::NotDigit:
        return text::sj("半角英字が入っています。");
    case LineNumberText::Usable:
        break;
    }
    return {};
}

} // namespace mirelo::text_tools
