/*
 * Folds CP932 texts into display lines of a given number of columns and compares the lines that
 * come out. The helper `fold` starts each case on a fresh display; the tests of join mode and of
 * long texts keep one display over several calls, because what an earlier text left there decides
 * where the next one goes. At the end a column box is read with one state carried through, so the
 * order of its steps matters.
 */
#include "suite/caption/input_fold.h"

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

// Brackets keep the line breaks visible in one string: "ab", "c" gives [ab][c]. No lines at all
// give an empty string, one empty line gives [], so the two stay apart.
std::string utf8(const Lines& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += "[" + text::toUtf8(l) + "]";
    return out;
}

// The join flag goes to both the display and the switches, so the two cannot disagree within a
// case. The lines returned include those the display started with.
Lines fold(const Lines& display, const std::string& text, int n, bool rule, bool join)
{
    ListFoldDisplay d(join, display);
    appendTextToDisplay(d, text, InputFoldSwitches{n, rule, join});
    return d.lines;
}

TEST(InputFoldColumns, BackquoteBeforeADoubleByteCharacterLeavesItCounted)
{
    // A double-byte character whose trail byte is a backquote.
    const std::string tildeLike = "\x81\x60";
    const struct {
        std::string text;
        int input;
        int display;
    } cases[] = {
        {sj("`あ"), 2, 1}, // the display fold takes the lead byte with the tag
        {sj("あい`rかんじかな`s"), 4, 4},
        {"a`1b`0", 2, 2},
        {"`r" + tildeLike + "sab`sc", 1, 1}, // a trail byte never closes the ruby
        {"`", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountDisplayColumns(c.text, TagRule::BackquoteSparesDoubleByte), c.input) << text::toUtf8(c.text);
        EXPECT_EQ(CountDisplayColumns(c.text), c.display) << text::toUtf8(c.text);
    }
    // Positions are bytes. Under the sparing rule the backquote and あ make 3 bytes and 2 columns,
    // so the break comes there. By default only the trail byte of あ counts, as column 1; い then
    // starts before the limit and stays whole, which gives byte 5.
    EXPECT_EQ(ColumnBreakPosition(sj("`あい"), 2, TagRule::BackquoteSparesDoubleByte), 3);
    EXPECT_EQ(ColumnBreakPosition(sj("`あい"), 2), 5);
}

TEST(InputFold, FoldsEachPieceIntoLinesOfNColumns)
{
    // The count is not a maximum width: 19 single bytes leave one of 20 columns free, あ still goes
    // in, and the line has 21. A character moved by the rule is not counted again either: あ（いう at
    // 4 breaks behind the bracket, and its move makes （いう 6 columns wide.
    const struct {
        const char* what;
        Lines display;
        std::string text;
        int n;
        bool rule;
        bool join;
        Lines after;
    } cases[] = {
        {"25 full-width at 20", {}, rep(sj("あ"), 25), 20, false, false,
         {rep(sj("あ"), 10), rep(sj("あ"), 10), rep(sj("あ"), 5)}},
        {"a character crossing the limit stays", {}, rep("a", 19) + sj("あい"), 20, false, false,
         {rep("a", 19) + sj("あ"), sj("い")}},
        {"exactly N columns is one line", {}, sj("あいうえ"), 8, false, false, {sj("あいうえ")}},
        {"tags and ruby count nothing", {}, sj("あ`1い`rるび`sう"), 4, false, false,
         {sj("あ`1い"), sj("`rるび`sう")}},
        {"a backquote before a full-width character", {}, sj("`あいう"), 4, false, false, {sj("`あい"), sj("う")}},
        {"an empty text is an empty line", {"x"}, "", 20, false, false, {"x", ""}},
        {"split at CR LF", {}, "ab\r\ncd", 20, false, false, {"ab", "cd"}},
        {"a lone CR or LF stays", {}, "a\rb\nc", 20, false, false, {"a\rb\nc"}},
        {"rule off: a line may start with 。", {}, sj("あい。う"), 4, false, false, {sj("あい"), sj("。う")}},

        // The line-break rule outside join mode.
        {"。 hangs on the line before", {}, sj("あい。う"), 4, true, false, {sj("あい。"), sj("う")}},
        {"the first line keeps its 。", {}, sj("。あいう"), 4, true, false, {sj("。あ"), sj("いう")}},
        {"（ goes to the next line", {}, sj("あ（いう"), 4, true, false, {sj("あ"), sj("（いう")}},
        {"the last line keeps its （", {}, sj("いうあ（"), 4, true, false, {sj("いう"), sj("あ（")}},
        {"( after a single byte", {}, "ab(cd", 3, true, false, {"ab", "(cd"}},
        {"ー ends in the byte of [ but is one character", {}, sj("aaーb"), 4, true, false, {sj("aaー"), "b"}},
        {"メi ends in the bytes of （ but is not it", {}, sj("aメib"), 4, true, false, {sj("aメi"), "b"}},

        // Join mode: the fold goes on from the display's last line.
        {"the head fills the last line", {sj("あいう")}, sj("かきくけこ"), 10, false, true,
         {sj("あいうかき"), sj("くけこ")}},
        {"the same with the rule on", {sj("あいう")}, sj("かきくけこ"), 10, true, true,
         {sj("あいうかき"), sj("くけこ")}},
        {"a full last line ends", {sj("あいうえお")}, sj("か"), 10, false, true, {sj("あいうえお"), sj("か")}},
        {"a pair also ends the display line", {"x"}, "ab\r\ncd", 20, false, true, {"xab", "cd"}},
        {"、 hangs on the full last line", {sj("あい")}, sj("、かき"), 4, true, true,
         {sj("あい、"), sj("か"), sj("き")}},
        {"（ filling the last line goes to the next", {sj("あ")}, sj("（いう"), 4, true, true,
         {sj("あ"), sj("（いう")}},
        {"（ ending a folded line", {sj("あい")}, sj("う（えお"), 4, true, true, {sj("あい"), sj("う"), sj("（えお")}},
        {"（ ending the last folded line", {sj("あい")}, sj("うえお（"), 4, true, true,
         {sj("あい"), sj("うえ"), sj("お"), sj("（")}},
        {"( ending a folded line", {"abc"}, "de(f", 3, true, true, {"abc", "de", "(f"}},
        {"an empty last line leaves a leading 。 where it is", {""}, sj("。あいうえ"), 4, true, true,
         {sj("。あ"), sj("いう"), sj("え")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(fold(c.display, c.text, c.n, c.rule, c.join)), utf8(c.after)) << c.what;
}

TEST(InputFold, EveryCharacterOfTheRuleMovesAcrossTheBreak)
{
    // Thirteen that may not start a line, five that may not end one.
    Lines starts = foldLineStartFullWidth();
    // begin and end come from two calls, which is valid only while the function returns a
    // reference to one list and not a new copy each time.
    starts.insert(starts.end(), foldLineStartHalfWidth().begin(), foldLineStartHalfWidth().end());
    // The loop would pass on an empty list, so the length is pinned first; a character added to
    // the rule has to change this number.
    ASSERT_EQ(starts.size(), 13u);
    // ab fills the 2 columns, so x would open the next line; it hangs behind b instead, and c
    // starts alone.
    for (const std::string& x : starts)
        EXPECT_EQ(fold({}, "ab" + x + "c", 2, true, false), (Lines{"ab" + x, "c"})) << text::toUtf8(x);

    Lines ends = foldLineEndFullWidth();
    ends.insert(ends.end(), foldLineEndHalfWidth().begin(), foldLineEndHalfWidth().end());
    ASSERT_EQ(ends.size(), 5u);
    for (const std::string& z : ends) {
        // a and z fill the line exactly, which puts z at its end: 1 + 2 = 3 columns for a
        // full-width bracket, 1 + 1 = 2 for a half-width one.
        const int n = 1 + static_cast<int>(z.size());
        EXPECT_EQ(fold({}, "a" + z + "bc", n, true, false), (Lines{"a", z + "bc"})) << text::toUtf8(z);
    }
}

TEST(InputFold, InJoinModeTheNextTextJoinsTheOpenLine)
{
    for (const bool rule : {false, true}) {
        ListFoldDisplay d(true, {sj("あいう")});
        const InputFoldSwitches sw{10, rule, true};
        appendTextToDisplay(d, sj("かきくけこ"), sw);
        // くけこ left a line with 6 of its 10 columns used, so さ goes on it and not on a new line.
        appendTextToDisplay(d, sj("さ"), sw);
        EXPECT_EQ(utf8(d.lines), utf8({sj("あいうかき"), sj("くけこさ")})) << rule;
    }
    // A bracket moved onto a line of its own is joined by what follows.
    ListFoldDisplay d(true, {sj("あい")});
    const InputFoldSwitches sw{4, true, true};
    appendTextToDisplay(d, sj("うえお（"), sw);
    appendTextToDisplay(d, sj("か"), sw);
    EXPECT_EQ(utf8(d.lines), utf8({sj("あい"), sj("うえ"), sj("お"), sj("（か")}));
}

TEST(InputFold, LongTextsAreDroppedAndTheColumnBoxIsReadOnlyForShownOnes)
{
    EXPECT_FALSE(fold({}, std::string(2047, 'a'), 20, false, false).empty());
    EXPECT_TRUE(fold({}, std::string(2048, 'a'), 20, true, true).empty());

    // One display serves all the calls below, so the two lines at the end also show that neither
    // the failed conversion nor the dropped text left anything on it.
    ListFoldDisplay d(false);
    EXPECT_THROW(appendTextToDisplay(d, "abc", "2O", false, false), text::ConvertError);
    EXPECT_TRUE(d.lines.empty());
    EXPECT_NO_THROW(appendTextToDisplay(d, std::string(2048, 'a'), "2O", false, false));
    appendTextToDisplay(d, "abcd", "2", false, false);
    EXPECT_EQ(d.lines, (Lines{"ab", "cd"}));
}

TEST(InputFold, SmallColumnCountsEndAndLoseNothing)
{
    const std::string texts[] = {sj("（（（"), sj("あ（い（【"), "a(b[c{", sj("。、（(あ."), sj("「あ」`rる`s（")};
    const Lines displays[] = {{}, {"a"}, {sj("あい")}};
    // At 1 column a full-width character is wider than the line, and below that no column is ever
    // free. The fold must still take a character each time, or the call would not return.
    for (const int n : {-3, 0, 1, 2}) {
        for (const bool join : {false, true}) {
            for (const Lines& before : displays) {
                for (const std::string& t : texts) {
                    ListFoldDisplay d(join, before);
                    appendTextToDisplay(d, t, InputFoldSwitches{n, true, join});
                    std::string shown;
                    // Joined in order, the appended pieces must give back the text, so nothing is
                    // lost, doubled or reordered when a bracket moves. The texts hold no CR LF
                    // pair, at which they would be split.
                    for (const std::string& a : d.appends)
                        shown += a;
                    EXPECT_EQ(text::toUtf8(shown), text::toUtf8(t)) << n << join << utf8(before);
                    if (n < 1) {
                        EXPECT_EQ(d.lines, fold(before, t, 1, true, join)) << n << join << utf8(before);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace mirelo::caption

namespace mirelo::caption {
namespace {

// A column box read at every fold: a box without an integer folds at the
// last good count and is reported once until it holds an integer again.
TEST(ColumnsBox, NoIntegerFoldsAtTheLastGoodCountAndIsReportedOnce)
{
    struct Step {
        const char* box;
        int columns;
        bool bad, reported;
    };
    // 20 is the count before the box has held an integer. 0 is an integer and is taken as it is,
    // so x1 falls back to 0; 99999999999 does not fit an int and counts as no integer. The last
    // empty box is reported because 12 ended the earlier bad run.
    const Step steps[] = {
        {"abc", 20, true, true}, {"", 20, true, false},  {"7", 7, false, false},     {"0", 0, false, false},
        {"x1", 0, true, true},   {"99999999999", 0, true, false}, {"12", 12, false, false}, {"", 12, true, true},
    };
    ColumnsBoxState state;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.box);
        const FoldSwitchesRead r = foldSwitchesFromBox(state, s.box, true, false);
        EXPECT_EQ(r.switches.columns, s.columns);
        EXPECT_TRUE(r.switches.lineBreakRule);
        EXPECT_EQ(r.badColumnsBox, s.bad);
        EXPECT_EQ(!r.badBoxReport.empty(), s.reported);
    }
}

} // namespace
} // namespace mirelo::caption
