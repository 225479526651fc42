#include "suite/slides/slide_index.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using Lines = std::vector<std::string>;

// The closing line of a buffer of n lines, as the index holds it (CP932).
std::string closing(int n) { return std::to_string(n) + "," + text::sj("●前ロール最後●"); }

VectorSlideLines linesOf(Lines lines)
{
    VectorSlideLines b;
    b.lines = std::move(lines);
    return b;
}

// The index as a list of lines, and each change made to it in turn.
struct IndexLines final : SlideIndexView {
    VectorSlideLines index;
    std::vector<std::string> changes;
    void clearIndex() override
    {
        index.lines.clear();
        changes.push_back("clear");
    }
    void addIndexLine(const std::string& line) override
    {
        index.lines.push_back(line);
        changes.push_back(line);
    }
};

// A build run as the window runs it: pass() before every step.
void runBuild(SlideIndexBuild& build, const SlideLines& buffer, bool whole, const std::function<void()>& pass)
{
    if (!build.request())
        return;
    do {
        pass();
    } while (build.step(buffer, whole));
}

TEST(SlideIndex, LinesRunFromTheFirstPageToTheClosingLine)
{
    struct Case {
        const char* what;
        Lines buffer;
        bool whole;
        Lines index;
    };
    const std::vector<Case> cases = {
        {"titles with their dash", {"-title,,,,,,,,,,,,,,,,", "a", "b", "-２ページ,stay,,,,,,,,,,,,,,,", "c"}, false,
         {"0,1,-title", "3,2,-２ページ", closing(5)}},
        {"the whole page line", {"-t,stay,bg.jpg,,,,,,,,,,,,,,", "a"}, true,
         {"0,1,-t,stay,bg.jpg,,,,,,,,,,,,,,", closing(2)}},
        {"a lone page line at the end is listed", {"-1", "a", "-2"}, false, {"0,1,-1", "2,2,-2", closing(3)}},
        // The loader takes line 0 as the first page; the index lists page lines only.
        {"a first line that is a record", {"x,,,", "-2", "y"}, false, {"1,1,-2", closing(3)}},
        {"an empty buffer", {}, false, {closing(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndexLines view;
        SlideIndexBuild build(view);
        const VectorSlideLines buffer = linesOf(c.buffer);
        int passes = 0;
        runBuild(build, buffer, c.whole, [&] { ++passes; });
        EXPECT_EQ(view.index.lines, c.index);
        EXPECT_FALSE(build.running());
        EXPECT_EQ(passes, std::max<int>(1, static_cast<int>(c.buffer.size())));
        EXPECT_FALSE(build.staleFor(buffer));
    }
}

TEST(SlideIndex, AnIndexLineNamesItsPageInsideTheBuffer)
{
    const VectorSlideLines buffer = linesOf({"-1", "a", "b", "-2", "c", "-3"});
    struct Case {
        const char* what;
        Lines index;
        int a;
        std::optional<PageSpan> span;
        int number;
    };
    const std::vector<Case> cases = {
        {"a page", {"0,1,-1", "3,2,-2", "5,3,-3", "6,●前ロール最後●"}, 1, PageSpan{3, 5}, 2},
        {"a lone page line at the end ends at the count", {"0,1,-1", "3,2,-2", "5,3,-3", "6,●前ロール最後●"}, 2,
         PageSpan{5, 6}, 3},
        {"the closing line", {"0,1,-1", "6,●前ロール最後●"}, 1, std::nullopt, 0},
        {"beyond it", {"0,1,-1", "6,●前ロール最後●"}, 5, std::nullopt, 0},
        {"before the first", {"0,1,-1", "6,●前ロール最後●"}, -1, std::nullopt, 0},
        {"whole page lines: only two fields read", {"0,1,-1,7,8,9", "3,2,-2,,,,", "6,●前ロール最後●"}, 0,
         PageSpan{0, 3}, 1},
        {"an older index past the buffer's end", {"0,1,-1", "9,2,-x", "12,●前ロール最後●"}, 1, std::nullopt, 0},
        {"an older index whose page ends past the end", {"0,1,-1", "3,2,-2", "40,●前ロール最後●"}, 1,
         PageSpan{3, 6}, 2},
        {"an end before the start gives the page line alone", {"0,1,-1", "3,2,-2", "1,●前ロール最後●"}, 1,
         PageSpan{3, 4}, 2},
        {"a line without its numbers", {"x,1,-1", "3,2,-2", "6,●前ロール最後●"}, 0, std::nullopt, 0},
        {"a partial index: no line after", {"0,1,-1"}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<IndexedPage> p = indexedPage(linesOf(c.index), c.a, buffer);
        ASSERT_EQ(p.has_value(), c.span.has_value());
        if (!p)
            continue;
        EXPECT_EQ(p->page.span, *c.span);
        EXPECT_EQ(p->pageNumber, c.number);
        EXPECT_EQ(p->page.pageLine, buffer.lines[static_cast<std::size_t>(c.span->start)]);
        EXPECT_EQ(p->page.records,
                  Lines(buffer.lines.begin() + c.span->start + 1, buffer.lines.begin() + c.span->end));
    }
}

TEST(SlideIndex, ABuildAskedForDuringAPassBeginsAgainAfterTheRunningOne)
{
    IndexLines view;
    SlideIndexBuild build(view);
    VectorSlideLines buffer = linesOf({"-1", "a", "-2", "b"});
    int passes = 0;
    bool nestedRan = false;
    runBuild(build, buffer, false, [&] {
        ++passes;
        if (passes == 2) {
            // What the window's handlers may do in the loop's pass: ask for
            // another build (a tab change) and change the buffer (a load).
            EXPECT_TRUE(build.running());
            runBuild(build, buffer, false, [&] { nestedRan = true; });
            buffer.lines = {"-A", "x", "y", "-B", "-C", "z"};
        }
    });
    EXPECT_FALSE(nestedRan);
    EXPECT_FALSE(build.running());
    // The first build went on to its end over the buffer as it stood at
    // each line, then the second began with an empty index: no line of one
    // build stands among the other's.
    EXPECT_EQ(view.changes, (Lines{"clear", "0,1,-1", "3,2,-B", "4,3,-C", closing(6), "clear", "0,1,-A",
                                   "3,2,-B", "4,3,-C", closing(6)}));
    EXPECT_FALSE(build.staleFor(buffer));

    // Many requests during one build make one more build.
    view.changes.clear();
    int requests = 0;
    runBuild(build, buffer, false, [&] {
        if (requests++ < 3)
            runBuild(build, buffer, false, [] {});
    });
    EXPECT_EQ(std::count(view.changes.begin(), view.changes.end(), "clear"), 2);
}

TEST(SlideIndex, AnIndexIsStaleOnceTheBufferDiffersFromTheOneItRead)
{
    IndexLines view;
    SlideIndexBuild build(view);
    VectorSlideLines buffer = linesOf({"-1", "a", "-2", "b"});
    EXPECT_TRUE(build.staleFor(buffer)); // never built
    runBuild(build, buffer, false, [] {});
    EXPECT_FALSE(build.staleFor(buffer));

    VectorSlideLines edited = buffer;
    edited.lines[1] = "a2";
    EXPECT_TRUE(build.staleFor(edited));
    VectorSlideLines shorter = buffer;
    shorter.lines.pop_back();
    EXPECT_TRUE(build.staleFor(shorter));

    // A line changed behind the build's back, after it was read.
    runBuild(build, buffer, false, [&, n = 0]() mutable {
        if (++n == 3)
            buffer.lines[0] = "-1 changed";
    });
    EXPECT_TRUE(build.staleFor(buffer));
    EXPECT_FALSE(build.step(buffer, false)); // none running
}

TEST(SlideIndex, IndexLinesReadTheirFirstTwoFieldsOnly)
{
    struct Case {
        const char* line;
        std::optional<int> bufferLine;
        int pageNumber;
    };
    for (const Case& c : {Case{"12,3,-t", 12, 3}, Case{"12,3,-t,stay,,,,", 12, 3}, Case{"7,●前ロール最後●", 7, 0},
                          Case{"7", 7, 0}, Case{"", std::nullopt, 0}, Case{"-1", -1, 0},
                          Case{"x,3,-t", std::nullopt, 0}, Case{"99999999999,1", std::nullopt, 0},
                          Case{" 1,2", std::nullopt, 0}}) {
        SCOPED_TRACE(c.line);
        const std::optional<SlideIndexFields> f = readSlideIndexLine(c.line);
        ASSERT_EQ(f.has_value(), c.bufferLine.has_value());
        if (!f)
            continue;
        EXPECT_EQ(f->bufferLine, *c.bufferLine);
        EXPECT_EQ(f->pageNumber, c.pageNumber);
    }
    EXPECT_EQ(slideIndexLine(4, 2, "-t,stay,,,,,,,,,,,,,,,", false), "4,2,-t");
    EXPECT_EQ(slideIndexClosingLine(0), closing(0));
    // A title limit cuts between characters: a double-byte character that
    // would straddle the limit goes whole.
    const std::string title = "-ab" + text::sj("あ");
    EXPECT_EQ(slideIndexLine(0, 1, title + ",x", false, 4), "0,1,-ab");
    EXPECT_EQ(slideIndexLine(0, 1, title + ",x", false, 5), "0,1," + title);
    EXPECT_EQ(slideIndexLine(0, 1, title, true, 0), "0,1," + title) << "0: no limit";
}

} // namespace
} // namespace mirelo::slides

namespace mirelo::slides {
namespace {

TEST(SlideIndex, ARuleOfItsOwnOpensPagesAndTitlesThem)
{
    // Pages open at "/", the title is the next line read from the buffer as
    // it stands; a "-" line is a text; one build at a time as before.
    SlideIndexRule rule;
    rule.opensPage = [](std::string_view line) { return !line.empty() && line[0] == '/'; };
    rule.title = [](const SlideLines& b, int at) { return at + 1 < b.lineCount() ? b.line(at + 1) : std::string(); };
    IndexLines view;
    SlideIndexBuild build(view, rule);
    VectorSlideLines buffer = linesOf({"/", "a", "-b", "/x", "c,d", "/"});
    bool asked = false;
    runBuild(build, buffer, false, [&] {
        if (!asked) {
            asked = true;
            EXPECT_FALSE(build.request());
        }
    });
    EXPECT_EQ(view.index.lines, (Lines{"0,1,a", "3,2,c,d", "5,3,", closing(6)}));
    EXPECT_EQ(std::count(view.changes.begin(), view.changes.end(), "clear"), 2);
    EXPECT_FALSE(build.running());
}

} // namespace
} // namespace mirelo::slides
