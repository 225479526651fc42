/*
 * Checks the line defaults that are cut from existing slide lines, the insertion and removal of
 * whole pages in a line buffer, and the byte count held against the buffer limit. A default is a
 * line without its first field, so it can be put behind a new title or text. The page edits work
 * on spans whose end is one past the last line, and each edit here starts from the buffer the one
 * before it left.
 */
#include "suite/slides/slide_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using Lines = std::vector<std::string>;

TEST(SlideDefaults, ADefaultIsTheLineFromTheCommaThatEndsItsFirstField)
{
    EXPECT_EQ(withoutFirstField("-title,stay,,"), ",stay,,");
    EXPECT_EQ(withoutFirstField(",,20,,"), ",,20,,");
    EXPECT_EQ(withoutFirstField("no comma"), "");
    // A default used for a first line gets a single blank as its text.
    EXPECT_EQ(firstLineFromDefault(",,20,,,c,c,,,,"), " ,,20,,,c,c,,,,");
}

TEST(SlideDefaults, TheAddedAndRubyLinesTakenFromAPage)
{
    // One letter for each default, so an "A" or "R" in a result shows that no record replaced the
    // kept one.
    const SlideDefaults kept{"P", "F", "A", "R"};
    struct Case {
        const char* what;
        Lines records;
        std::string added, ruby;
    };
    // The second and third fields, the two positions, decide. A record with an offset can only be
    // the ruby line, one that continues or breaks can be the added line, and plain numbers in both
    // make it neither.
    const std::vector<Case> cases = {
        {"an absolute line 2 qualifies for neither", {"a,1,2,,,,,,,,", "b,5,6,,,,,,,,"}, "A", "R"},
        {"a continued line is the added line", {"a,1,2,,,,,,,,", "b,c,,,,,,,,,"}, ",c,,,,,,,,,", "R"},
        {"an offset line is never the added line, but the ruby line",
         {"a,1,2,,,,,,,,", "r,o0,r1,,,,,,,,", "b,,r1,,,,,,,,"}, ",,r1,,,,,,,,", ",o0,r1,,,,,,,,"},
        {"both coordinates offsets (a preset's ruby line) qualify",
         {"a,1,2,,,,,,,,", "r,o0,o-20,18,,c,c,,,,"}, "A", ",o0,o-20,18,,c,c,,,,"},
        {"an offset picture line qualifies for neither", {"a,1,2,,,,,,,,", "p.bmp,o0,c,,,,,,9,9,"}, "A", "R"},
        {"the first of several is taken",
         {"a,1,2,,,,,,,,", "b,,r1,,,,,,,,", "c,,r2,,,,,,,,", "r,o1,o1,,,,,,,,", "s,o2,o2,,,,,,,,"},
         ",,r1,,,,,,,,", ",o1,o1,,,,,,,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DefaultsFromPage d = defaultsFromPage("-t,,,", c.records, kept);
        EXPECT_EQ(d.title, "-t");
        EXPECT_EQ(d.defaults.page, ",,,");
        EXPECT_EQ(d.defaults.firstLine, ",1,2,,,,,,,,");
        EXPECT_EQ(d.defaults.addedLine, c.added);
        EXPECT_EQ(d.defaults.rubyLine, c.ruby);
    }
    // Every comma beyond the 19th of every line read is counted.
    EXPECT_EQ(defaultsFromPage("-t" + std::string(21, ','), {"a" + std::string(20, ',')}, kept).extraCommas, 3);
    // No records: the line defaults stay.
    EXPECT_EQ(defaultsFromPage("-t,x", {}, kept).defaults, (SlideDefaults{",x", "F", "A", "R"}));
}

TEST(SlidePageLines, InsertAndDeleteKeepTheShownPageInPlace)
{
    VectorSlideLines b;
    b.lines = {"-1", "a", "-2", "b"};
    EXPECT_EQ(insertPageBefore(b, {2, 4}, "-new", "n"), (PageSpan{4, 6}));
    EXPECT_EQ(b.lines, (Lines{"-1", "a", "-new", "n", "-2", "b"}));
    deletePageLines(b, {0, 2});
    EXPECT_EQ(b.lines, (Lines{"-new", "n", "-2", "b"}));
    // A span past the buffer deletes what is there.
    deletePageLines(b, {2, 40});
    EXPECT_EQ(b.lines, (Lines{"-new", "n"}));
    EXPECT_EQ(firstPageLine(b), 0);
    EXPECT_EQ(pageLineCount({"-1", "a", "-2", "", "-3"}), 3);
}

TEST(SlidePageLines, TheLimitCountsEveryLineWithItsLineBreak)
{
    VectorSlideLines b;
    b.lines = {std::string(kSlideBufferLimit - 10, 'x')};
    // The single line counts its line break as 2 bytes: limit - 10 + 2 = limit - 8. Adding 8
    // reaches the limit exactly and still fits; 9 does not.
    EXPECT_EQ(slideTextBytes(b), kSlideBufferLimit - 8);
    EXPECT_TRUE(fitsSlideLimit(b, 8));
    EXPECT_FALSE(fitsSlideLimit(b, 9));
    // "ab" takes 2 + 2 bytes and the empty line still takes 2.
    EXPECT_EQ(linesBytes({"ab", ""}), 6u);
}

} // namespace
} // namespace mirelo::slides
