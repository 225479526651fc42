// The line numbers' text rules and the typed line number's check.
#include "suite/text_tools/line_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::text_tools {
namespace {

using text::sj;

TEST(LineNumbers, PrefixIsFourDigitsInBracketsAndRemovalTakesAnySuch)
{
    EXPECT_EQ(lineNumberPrefix(9), std::string("\x5b\x30\x30\x30\x39\x5d"));
    // Shorter numbers are padded with zeros, so that the prefix has the fixed width that
    // startsWithLineNumber looks for.
    EXPECT_EQ(lineNumberPrefix(123), "[0123]");
    EXPECT_EQ(lineNumberPrefix(9999), "[9999]");
    struct Case {
        std::string line;
        bool numbered;
    };
    // Only the first six bytes decide: an opening bracket, four ASCII digits and a closing
    // bracket, with anything after them. "[0000]" counts too, though a leading space or full-width
    // characters do not, and lines shorter than the prefix are simply not numbered.
    for (const Case& c : {Case{"[0001]", true}, Case{"[9876]text", true}, Case{"[0000]" + sj("あ"), true},
                          Case{"", false}, Case{"[001]", false}, Case{"[00a1]x", false}, Case{" [0001]", false},
                          Case{"[0001)", false}, Case{sj("［０００１］"), false}})
        EXPECT_EQ(startsWithLineNumber(c.line), c.numbered) << c.line;
    EXPECT_EQ(lineNumberErrorLine(7, "abc"), "7" + sj("【行番号削除エラー】") + "abc");
    // The optional third argument is appended after the line's text, which may be empty.
    EXPECT_EQ(lineNumberErrorLine(12, "", ")"), "12" + sj("【行番号削除エラー】") + ")");
}

TEST(LineNumbers, TypedNumberIsCheckedByteByByteWithOneFaultAtMost)
{
    struct Case {
        std::string text;
        LineNumberText result;
        const char* message;
    };
    // The first offending byte decides: "1a" followed by a full-width digit reports the letter,
    // "1" followed by one reports the double byte. A minus sign gets the same result as a letter.
    // Zero and leading zeros pass, as the value's range is not judged here.
    for (const Case& c : {Case{"", LineNumberText::Empty, "空白です。"},
                          Case{sj("１"), LineNumberText::DoubleByte, "全角文字が入っています。"},
                          Case{"1" + sj("２"), LineNumberText::DoubleByte, "全角文字が入っています。"},
                          Case{"a1", LineNumberText::NotDigit, "半角英字が入っています。"},
                          Case{"1a" + sj("２"), LineNumberText::NotDigit, "半角英字が入っています。"},
                          Case{"-1", LineNumberText::NotDigit, "半角英字が入っています。"},
                          Case{"0", LineNumberText::Usable, ""}, Case{"0042", LineNumberText::Usable, ""}}) {
        EXPECT_EQ(checkLineNumberText(c.text), c.result) << c.text;
        EXPECT_EQ(lineNumberTextMessage(c.result), sj(c.message)) << c.text;
    }
}

} // namespace
} // namespace mirelo::text_tools
