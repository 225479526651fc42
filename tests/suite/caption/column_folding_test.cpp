#include "suite/caption/column_folding.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;
using Lines = std::vector<std::string>;

std::string rep(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(ColumnCount, CountsHalfWidthUnitsAndSkipsTagsAndRuby)
{
    // A double-byte character whose trail byte is a backquote.
    const std::string tildeLike = "\x81\x60";
    const struct {
        std::string text;
        int columns;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {sj("あいう"), 6},
        {sj("aあ"), 3},
        {"a`1b`0", 2},
        {sj("`aあ"), 2},                        // a picture tag
        {sj("漢字`rかんじ`s"), 4},              // ruby text counts nothing
        {sj("`rるび`sあ`rる`sい"), 4},
        {"`r" + tildeLike + "sab`sc", 1},       // a trail byte never closes the ruby
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountDisplayColumns(c.text), c.columns) << text::toUtf8(c.text);
}

TEST(ColumnCount, BreakPositionStopsAtTheCharacterThatReachesTheLimit)
{
    const struct {
        std::string text;
        int limit;
        int bytes;
        int columns;
    } cases[] = {
        {sj("aあいう"), 4, 5, 5}, // い crosses the limit and is included
        {sj("あab"), 2, 2, 2},
        {"abcdef", 3, 3, 3},
        {"abc", 10, 3, 3},       // ends before
        {"abc", 0, 1, 1},        // a limit of 0 stops at the first counted character
        {"`1abc", 0, 3, 1},      // ... which a tag is not
        {"ab", -5, 1, 1},
        {sj("漢`rかん`s字"), 4, 12, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnBreakPosition(c.text, c.limit), c.bytes) << text::toUtf8(c.text) << " @" << c.limit;
        EXPECT_EQ(CountColumnsUpTo(c.text, c.limit), c.columns) << text::toUtf8(c.text) << " @" << c.limit;
    }
}

TEST(Fold, PiecesOfNColumnsEachWholeCharacters)
{
    const struct {
        std::string text;
        int n;
        Lines pieces;
    } cases[] = {
        {rep(sj("あ"), 15), 20, {rep(sj("あ"), 10), rep(sj("あ"), 5)}},
        {sj("aあいう"), 4, {sj("aあい"), sj("う")}},
        {sj("あab"), 2, {sj("あ"), "ab"}},
        {"abcd", 2, {"ab", "cd"}},
        {"", 20, {""}},                 // an empty text is one empty line
        {"abc", 0, {"a", "b", "c"}},    // a count below 1 folds at 1 and ends
        {"ab`1cd", 2, {"ab", "`1cd"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldPieces("anything", c.text, c.n, false), c.pieces) << text::toUtf8(c.text);
}

TEST(Fold, JoinModeFillsTheLastLineFirst)
{
    const struct {
        std::string last;
        std::string text;
        Lines pieces;
    } cases[] = {
        {"abc", "de", {"de"}},                                  // still fits: joined whole
        {"abcdefgh", "ijkl", {"ij", "", "kl"}},                 // head fills the last line
        {"abcdefghij", "xy", {"", "xy"}},                       // last line full
        {"", rep("a", 25), {rep("a", 10), "", rep("a", 10), "", rep("a", 5)}},
        {"abcdefgh", sj("あい"), {sj("あ"), "", sj("い")}},     // あ crosses to 11 columns
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldPieces(c.last, c.text, 10, true), c.pieces) << text::toUtf8(c.last) << "+" << text::toUtf8(c.text);
}

TEST(Kinsoku, MovesLineStartAndLineEndCharactersAcrossTheBreak)
{
    const struct {
        const char* what;
        Lines before;
        Lines after;
    } cases[] = {
        {"full-width start", {"x", "ab", sj("。cd"), "e"}, {"x", sj("ab。"), "cd", "e"}},
        {"half-width start", {"x", "ab", "!cd", "e"}, {"x", "ab!", "cd", "e"}},
        {"a line of only 。 goes", {"x", "ab", sj("。"), "e"}, {"x", sj("ab。"), "e"}},
        {"two starts in table order", {"x", "ab", sj("。、c"), "e"}, {"x", sj("ab。、"), "c", "e"}},
        {"full-width end", {"x", sj("ab（"), "cd", "e"}, {"x", "ab", sj("（cd"), "e"}},
        {"half-width end", {"x", "ab(", "cd", "e"}, {"x", "ab", "(cd", "e"}},
        {"the last line keeps its start", {"x", "ab", sj("。cd")}, {"x", "ab", sj("。cd")}},
        {"line 0 is never the one moved from", {sj("。a"), "b", "c"}, {sj("。a"), "b", "c"}},
    };
    for (const auto& c : cases) {
        Lines lines = c.before;
        applyKinsoku(lines, 6);
        EXPECT_EQ(lines, c.after) << c.what;
    }
    // Only the latest DisplayRows lines are examined.
    Lines lines = {"a", sj("。b"), "c", "d", "e"};
    applyKinsoku(lines, 2);
    EXPECT_EQ(lines, (Lines{"a", sj("。b"), "c", "d", "e"}));
}

} // namespace
} // namespace mirelo::caption
