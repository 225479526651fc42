/*
 * Checks searching and replacing in CP932 text, where positions are byte offsets but a match may
 * start only on a character boundary. Tables of cases drive the forward search and replaceAll, and
 * direct calls cover the backward search. The difficult bytes come from double-byte characters
 * whose second byte equals an ASCII character, so a plain byte comparison would find matches that
 * are not there.
 */
#include "platform/text/text_search.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::text {
namespace {

constexpr std::size_t kNone = kNotFound;

struct FindCase {
    const char* why;
    std::string text; // CP932
    std::string what;
    std::size_t from;
    std::size_t to;
    SearchOptions options;
    std::size_t found;
};

TEST(TextSearch, FindsByCaseWordsAndCharacterBoundaries)
{
    // The first flag is match case, the second whole word.
    const SearchOptions any{false, false}, exact{true, false}, word{false, true}, exactWord{true, true};
    const std::string fullAbc = sj("ＡＢＣ"), fullabc = sj("ａｂｃ");
    // The range's end is exclusive and may lie past the text, as 99 does here: ab at 3 in xyzab is
    // found with an end of 5 but not 4. The range limits the match alone; the whole word rule
    // still looks at the neighbours outside it. Letters, digits and the underscore join words, in
    // full width too for letters and digits, while kana and kanji do not.
    const std::vector<FindCase> cases = {
        {"plain", "xxabc", "abc", 0, 99, exact, 2},
        {"an occurrence ending at the last byte", "xyzab", "ab", 0, 5, exact, 3},
        {"one that passes the range's end is not found", "xyzab", "ab", 0, 4, exact, kNone},
        {"starting at from", "abab", "ab", 2, 99, exact, 2},
        {"after from", "abab", "ab", 1, 99, exact, 2},
        {"from at the end", "ab", "ab", 2, 99, exact, kNone},
        {"an empty find text", "ab", "", 0, 99, exact, kNone},
        {"ASCII letters fold", "xABc", "abC", 0, 99, any, 1},
        {"match case keeps them apart", "xABc", "abC", 0, 99, exact, kNone},
        {"full-width letters fold", "x" + fullAbc, fullabc, 0, 99, any, 1},
        {"full-width letters with match case", "x" + fullAbc, fullabc, 0, 99, exact, kNone},
        {"half-width never matches full-width", fullAbc, "ABC", 0, 99, any, kNone},
        {"kana do not fold", sj("ア"), sj("あ"), 0, 99, any, kNone},
        // 0x83 0x40 is "ァ": its trail byte is "@".
        {"no match on a trail byte", sj("ァ@"), "@", 0, 99, exact, 2},
        {"from inside a character goes to the next one", sj("ァ@"), "@", 1, 99, exact, 2},
        {"a trail byte is no letter to fold", sj("ァa"), "@", 0, 99, any, kNone},
        {"after a line the boundaries start again", sj("ァ\r\n@"), "@", 1, 99, exact, 4},
        {"whole word between blanks", "x ab.", "ab", 0, 99, word, 2},
        {"whole word after a kana", sj("あab"), "ab", 0, 99, word, 2},
        {"not after a letter", "xab", "ab", 0, 99, word, kNone},
        {"not before an underscore", "ab_", "ab", 0, 99, word, kNone},
        {"not before a digit, found later", "ab1 ab", "ab", 0, 99, word, 4},
        {"full-width letters are word characters", sj("Ｘab"), "ab", 0, 99, word, kNone},
        {"full-width digits too", sj("ab１"), "ab", 0, 99, word, kNone},
        {"a kana in a kanji word is whole", sj("漢字かな"), sj("字か"), 0, 99, word, 2},
        {"the word's end is read beyond the range", "abc", "ab", 0, 2, exactWord, kNone},
        {"the word's start is read before from", "xab", "ab", 1, 99, exactWord, kNone},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findInRange(c.text, c.what, c.from, c.to, c.options), c.found) << c.why;
}

TEST(TextSearch, FindsTheNearestOccurrenceBeforeAPosition)
{
    const SearchOptions exact{true, false};
    // Occurrences start at 0, 3 and 6. The one at 6 ends at 8, so it counts before 8 but not
    // before 7.
    EXPECT_EQ(findLastBefore("ab ab ab", "ab", 8, exact), 6u);
    EXPECT_EQ(findLastBefore("ab ab ab", "ab", 7, exact), 3u) << "wholly before the position";
    EXPECT_EQ(findLastBefore("aaa", "aa", 3, exact), 1u) << "overlapping occurrences count";
    EXPECT_EQ(findLastBefore("ab", "ab", 0, exact), kNone);
    // The bytes are 83 40 40 83 40: the last 40 is nearer but is a trail byte, so the real
    // character at 2 wins. The position 6 is past the five bytes of text.
    EXPECT_EQ(findLastBefore(sj("ァ@ァ"), "@", 6, exact), 2u);
}

struct ReplaceCase {
    const char* why;
    std::string text;
    std::string what;
    std::string with;
    SearchOptions options;
    std::string result;
    int count;
};

TEST(TextSearch, ReplacesAllAsRepeatedFindsAndEndsOnSelfContainingReplacements)
{
    const SearchOptions exact{true, false}, any{false, false}, word{true, true};
    // The search goes on over the inserted text, but a match lying wholly inside it is not
    // replaced again, or a to ba would never end. One that also takes in text after it does count:
    // abb becomes xa + b, whose new ab at 1 becomes xa in turn, giving xxa and a count of 2.
    const std::vector<ReplaceCase> cases = {
        {"each occurrence", "a-b-a", "a", "xy", exact, "xy-b-xy", 2},
        {"none", "abc", "z", "y", exact, "abc", 0},
        {"shorter", "aaXaa", "aa", "b", exact, "bXb", 2},
        {"with nothing", "a-a", "a", "", exact, "-", 2},
        {"the replacement holding the find text ends", "aaa", "a", "ba", exact, "bababa", 3},
        {"holding it with its case folded ends", "aA", "a", "bA", any, "bAbA", 2},
        {"holding it at its start", "aa", "a", "ab", exact, "abab", 2},
        // "ab" -> "xa", which makes a new "ab" with the "b" after it.
        {"an occurrence the inserted text makes with the text after it", "abb", "ab", "xa", exact, "xxa", 2},
        {"whole words only", "ab abc ab", "ab", "X", word, "X abc X", 2},
        {"the word rule reads the inserted text", "ab ab", "ab", "ab", word, "ab ab", 2},
        {"double-byte", sj("あいあ"), sj("あ"), sj("う"), exact, sj("ういう"), 2},
        {"never on a trail byte", sj("ァ@"), "@", "!", exact, sj("ァ!"), 1},
    };
    for (const ReplaceCase& c : cases) {
        const ReplaceAllResult r = replaceAll(c.text, c.what, c.with, c.options);
        EXPECT_EQ(r.count, c.count) << c.why;
        // Without a replacement the count alone is checked.
        if (r.count == 0)
            continue;
        // The result holds just the changed stretch: first and end are offsets into the original
        // text, and what lies outside them is kept as it was.
        const std::string result = c.text.substr(0, r.first) + r.middle + c.text.substr(r.end);
        EXPECT_EQ(result, c.result) << c.why;
    }
}

} // namespace
} // namespace mirelo::text
