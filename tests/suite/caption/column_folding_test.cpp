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

// A half-width character counts 1 and a double-byte one 2; a backquote with the character after it
// counts nothing.
TEST(ColumnCount, CountsHalfWidthUnitsAndSkipsTagsAndRuby)
{
    // A double-byte character whose trail byte is a backquote.
    const std::string tildeLike = "\x81\x60";
    // In the last case the trail byte and the s after it look like the end of the ruby. Taken as
    // such, a, b and c would count 3 instead of 1.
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
    // In aあいう with limit 4 the count runs 1, 3, 5 and stops at い, so 5 bytes and 5 columns. In the
    // last case the ruby adds eight bytes but no columns: 12 bytes, 4 columns.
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

// A piece may be one column wider than asked, since the character that reaches the limit stays
// whole: aあい has 5 columns at a count of 4. A tag right at the break goes to the next piece.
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
    // Without joining, the last line passed in must have no effect on the pieces, so any text will
    // do.
    for (const auto& c : cases)
        EXPECT_EQ(foldPieces("anything", c.text, c.n, false), c.pieces) << text::toUtf8(c.text);
}

// The first piece continues the last line, and an empty piece marks the step to a new one. With 8
// of 10 columns taken, ijkl gives ij, a step, then kl.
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

// Paragraphs shown as rows of at most width bytes, never splitting a
// double-byte character: the lines of a display box that wraps. Writing a
// row replaces its bytes in its paragraph, which then breaks into rows
// anew; deleting a paragraph's last row takes its line break along.
class WrappedLines final : public DisplayLines {
public:
    WrappedLines(Lines paragraphs, std::size_t width) : paragraphs_(std::move(paragraphs)), width_(width) {}
    const Lines& paragraphs() const { return paragraphs_; }
    // The rows are worked out afresh on each call and nothing is cached, so an index may mean
    // another row after any setLine or deleteLine.
    int count() const override { return static_cast<int>(rows().size()); }
    std::string line(int i) const override
    {
        const Row r = rows()[static_cast<std::size_t>(i)];
        return paragraphs_[r.paragraph].substr(r.start, r.length);
    }
    // The index is not checked, so it must be below count(). A longer text can push bytes into a
    // further row and raise the count.
    void setLine(int i, const std::string& text) override
    {
        const Row r = rows()[static_cast<std::size_t>(i)];
        paragraphs_[r.paragraph].replace(r.start, r.length, text);
    }
    void deleteLine(int i) override
    {
        const Row r = rows()[static_cast<std::size_t>(i)];
        std::string& p = paragraphs_[r.paragraph];
        // Has to be worked out before the erase, which changes the size it is compared with.
        const bool last = r.start + r.length == p.size();
        p.erase(r.start, r.length);
        // More rows of the paragraph follow; they close up by themselves, and no line break is
        // touched.
        if (!last)
            return;
        // The row was the whole paragraph, so the paragraph goes. Otherwise its break goes and the
        // next paragraph is joined on, if there is one.
        if (r.start == 0) {
            paragraphs_.erase(paragraphs_.begin() + static_cast<long>(r.paragraph));
        } else if (r.paragraph + 1 < paragraphs_.size()) {
            p += paragraphs_[r.paragraph + 1];
            paragraphs_.erase(paragraphs_.begin() + static_cast<long>(r.paragraph) + 1);
        }
    }

private:
    // Start and length are byte offsets within the paragraph.
    struct Row {
        std::size_t paragraph, start, length;
    };
    std::vector<Row> rows() const
    {
        std::vector<Row> out;
        for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
            const std::string& t = paragraphs_[p];
            std::size_t start = 0;
            // Runs at least once, so that an empty paragraph still gives one empty row.
            do {
                std::size_t end = start;
                while (end < t.size()) {
                    // Steps by whole characters. With width 8, あいうえ。かき gives rows of 8 and 6
                    // bytes. A character wider than the box still gets a row, or start would never
                    // advance.
                    const std::size_t n = text::charLengthAt(t, end);
                    if (end + n - start > width_ && end > start)
                        break;
                    end += n;
                }
                out.push_back({p, start, end - start});
                start = end;
            } while (start < t.size());
        }
        return out;
    }
    Lines paragraphs_;
    std::size_t width_;
};

// A character moves up only if it stays there: あい。 takes 6 of 8 bytes, but あいうえ。 would need 10 and
// wrap straight back.
TEST(Kinsoku, NoCharacterIsLostOrDoubledWhenTheLinesRewrap)
{
    // Rows of four double-byte characters.
    const struct {
        const char* what;
        Lines before;
        Lines after;
    } cases[] = {
        {"the start of a row within a full wrapped line: nowhere better to go",
         {"x", sj("あいうえ。かき"), "z"}, {"x", sj("あいうえ。かき"), "z"}},
        {"after a full line the character would only wrap back",
         {"x", sj("あいうえ"), sj("。かき"), "z"}, {"x", sj("あいうえ"), sj("。かき"), "z"}},
        {"after a line with room it moves", {"x", sj("あい"), sj("。かき"), "z"}, {"x", sj("あい。"), sj("かき"), "z"}},
        {"a row of its own goes with it", {"x", sj("あい"), sj("。"), "", "z"}, {"x", sj("あい。"), "z"}},
        {"an end of a row within a wrapped line", {"x", sj("あいう（えお"), "z"}, {"x", sj("あいう（えお"), "z"}},
        {"an end of a line moves to the next", {"x", sj("あ（"), sj("い"), "z"}, {"x", sj("あ"), sj("（い"), "z"}},
    };
    for (const auto& c : cases) {
        WrappedLines lines(c.before, 8);
        applyKinsoku(lines, 6);
        // Compares paragraphs and not rows, so that a line break lost or added shows up as well.
        EXPECT_EQ(lines.paragraphs(), c.after) << c.what;
    }
}

} // namespace
} // namespace mirelo::caption
