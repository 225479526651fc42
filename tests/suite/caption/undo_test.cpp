#include "suite/caption/undo.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelo::caption {
namespace {

using text::sj;

// The text after an optional cut: unchanged when there is none.
std::string after(const std::string& text, const std::optional<TailEdit>& cut)
{
    return cut ? applyTailEdit(text, *cut) : text;
}

TEST(NewestChangeCut, TakesExactlyTheNewestGrowthWhereverTheAppendPutIt)
{
    const struct {
        std::string text;
        int growth;
        bool join;
        std::string result;
        bool cut;
    } cases[] = {
        // A new line took its text and its line break at the end.
        {"a\r\nBC\r\n", 4, false, "a\r\n", true},
        // A joined text lies before the final line break, which stays.
        {"aBC\r\n", 2, true, "a\r\n", true},
        // Under "空行のみ改行" an empty line grew the text by its line break.
        {"a\r\n\r\n", 2, true, "a\r\n", true},
        {sj("字幕") + sj("です") + "\r\n", 4, true, sj("字幕") + "\r\n", true},
        // A change that shrank the buffer, or none: nothing.
        {"abc\r\n", 0, false, "abc\r\n", false},
        {"abc\r\n", -3, true, "abc\r\n", false},
        {"", 5, false, "", false},
        {"\r\n", 2, true, "\r\n", false},
        // A growth the text cannot hold takes what there is.
        {"ab\r\n", 10, false, "", true},
        {"ab\r\n", 10, true, "\r\n", true},
        // A joined text at the very end of a text without a final line
        // break: the text itself, not two bytes further in.
        {"abcB", 1, true, "abc", true},
        // A start inside a character (the box edited behind the histories'
        // back) takes the whole character: never half of one.
        {sj("あい") + "\r\n", 1, true, sj("あ") + "\r\n", true},
        {"a\r\nb\r\n", 4, false, "a", true},
    };
    for (const auto& c : cases) {
        const std::optional<TailEdit> cut = newestChangeCut(c.text, c.growth, c.join);
        EXPECT_EQ(cut.has_value(), c.cut) << text::toUtf8(c.text) << " " << c.growth << " " << c.join;
        EXPECT_EQ(after(c.text, cut), c.result) << text::toUtf8(c.text) << " " << c.growth << " " << c.join;
    }
}

TEST(LastCharacterCut, OneWholeCharacterOffTheLastLineWhichKeepsItsLineBreak)
{
    const struct {
        std::string text;
        std::string result;
    } cases[] = {
        {"a\r\nabc\r\n", "a\r\nab\r\n"},
        // Both bytes of a double-byte character.
        {"x\r\n" + sj("字幕あ") + "\r\n", "x\r\n" + sj("字幕") + "\r\n"},
        // "＝" is 0x81 0x81: its trail byte looks like a lead byte, so the
        // byte before the last one tells nothing; the walk from the line's
        // start does.
        {sj("＝") + "a\r\n", sj("＝") + "\r\n"},
        {sj("＝＝") + "\r\n", sj("＝") + "\r\n"},
        // The last character of a line leaves an empty line.
        {"a\r\nb\r\n", "a\r\n\r\n"},
        // An empty last line goes, and the line before it is the last.
        {"a\r\nb\r\n\r\n", "a\r\nb\r\n"},
        // A text without a final line break gets one.
        {"ab", "a\r\n"},
        {sj("あ"), "\r\n"},
        // A lead byte with nothing after it in its line is one character.
        {"a\x82\r\n", "a\r\n"},
        // Nothing to delete.
        {"\r\n", "\r\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.text, lastCharacterCut(c.text)), c.result) << text::toUtf8(c.text);
}

TEST(TakeBack, TheTwoOptionsChooseBetweenJoiningAndALineOfItsOwn)
{
    constexpr TakeBackOptions joined{false, false};
    constexpr TakeBackOptions ownLine{true, false};
    constexpr TakeBackOptions onlyEmpty{true, true};
    // The second option alone counts as none.
    constexpr TakeBackOptions secondAlone{false, true};
    const struct {
        TakeBackOptions options;
        std::string input, taken;
        bool after;
        std::string result;
    } cases[] = {
        {joined, "", "A", false, "A"},
        {joined, "B", "A", false, "AB"},
        {joined, "B", "A", true, "BA"},
        {joined, "x\r\ny", "A", true, "xA\r\ny"}, // the end of the first line
        {joined, "x\r\ny", "A", false, "Ax\r\ny"},
        {joined, "x", "", true, "x"}, // an empty line puts nothing back
        {secondAlone, "B", "A", false, "AB"},
        {secondAlone, "x\r\ny", "A", true, "xA\r\ny"},

        {ownLine, "", "A", true, "A"},
        {ownLine, "", "", false, ""},
        {ownLine, "B", "A", false, "A\r\nB"},
        {ownLine, "B", "A", true, "B\r\nA"},
        {ownLine, "B", "", false, "\r\nB"},
        {ownLine, "B", "", true, "B\r\n"},
        {ownLine, "B\r\n", "A", true, "B\r\nA\r\n"}, // the caret's empty line opens none

        {onlyEmpty, "", "A", false, "A"},
        {onlyEmpty, "B", "A", false, "AB"},
        {onlyEmpty, "B", "A", true, "BA"},
        {onlyEmpty, "x\r\ny", "A", true, "x\r\nyA"}, // the end of the last line
        {onlyEmpty, "x\r\ny\r\n", "A", true, "x\r\nyA\r\n"},
        {onlyEmpty, "B", "", false, "\r\nB"},
        {onlyEmpty, "B", "", true, "B\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inputWithTakenBack(c.input, c.taken, c.after, c.options), c.result)
            << c.options.ownLine << c.options.joinUnlessEmpty << " [" << c.input << "] [" << c.taken << "] "
            << c.after;
}

} // namespace
} // namespace mirelo::caption
