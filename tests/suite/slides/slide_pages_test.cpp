#include "suite/slides/slide_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using Lines = std::vector<std::string>;

VectorSlideLines bufferOf(Lines lines)
{
    VectorSlideLines b;
    b.lines = std::move(lines);
    return b;
}

TEST(SlidePages, NextAndPreviousPagesAtTheBuffersEdges)
{
    struct Case {
        const char* what;
        Lines buffer;
        PageSpan from;
        bool forward;
        std::optional<PageSpan> to;
        std::string pageLine;
        Lines records;
    };
    // A page needs at least one line after its page line, even an empty one: "-2" as the last line
    // is passed over, while "-2" followed by "" is the page {2, 4}. Going back from {5, 7}, the
    // search passes "c" and "b" and stops at "-2", giving {2, 5}.
    const std::vector<Case> cases = {
        {"a two-line buffer shows page 1", {"-1", "a"}, {0, 0}, true, PageSpan{0, 2}, "-1", {"a"}},
        {"and then has no next page", {"-1", "a"}, {0, 2}, true, std::nullopt, "", {}},
        {"a lone page line at the end is not reached", {"-1", "a", "-2"}, {0, 2}, true, std::nullopt, "", {}},
        {"a page line with one line after it is", {"-1", "a", "-2", ""}, {0, 2}, true, PageSpan{2, 4}, "-2", {""}},
        {"line 0 opens the first page whatever it holds", {"x", "y", "-2", "z"}, {0, 0}, true, PageSpan{0, 2}, "x",
         {"y"}},
        {"back from page 2 to line 0 that is no page line", {"x", "y", "-2", "z"}, {2, 4}, false, PageSpan{0, 2}, "x",
         {"y"}},
        {"back to the nearest page line", {"-1", "a", "-2", "b", "c", "-3", "d"}, {5, 7}, false, PageSpan{2, 5}, "-2",
         {"b", "c"}},
        {"no page before the first", {"-1", "a"}, {0, 2}, false, std::nullopt, "", {}},
        {"an empty buffer has no pages", {}, {0, 0}, true, std::nullopt, "", {}},
        {"a span past a shrunk buffer reads only its lines", {"-1", "a"}, {5, 9}, false, PageSpan{0, 2}, "-1", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VectorSlideLines b = bufferOf(c.buffer);
        const std::optional<LoadedPage> page = c.forward ? nextPage(b, c.from) : previousPage(b, c.from);
        ASSERT_EQ(page.has_value(), c.to.has_value());
        if (!page)
            continue;
        EXPECT_EQ(page->span, *c.to);
        EXPECT_EQ(page->pageLine, c.pageLine);
        EXPECT_EQ(page->records, c.records);
    }
}

TEST(SlidePages, StoringAPageThatLostRecordsMovesTheLaterPagesUp)
{
    VectorSlideLines b = bufferOf({"-1", "a", "-2", "r1", "r2", "r3", "r4", "r5", "-3", "c"});
    const PageSpan stored = storePage(b, {2, 8}, "-2new", {"r1", "r4", "r5"});
    EXPECT_EQ(stored, (PageSpan{2, 6}));
    EXPECT_EQ(b.lines, (Lines{"-1", "a", "-2new", "r1", "r4", "r5", "-3", "c"}));
    // The page after it is found where it moved to.
    const std::optional<LoadedPage> next = nextPage(b, stored);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->pageLine, "-3");

    // A span beyond the buffer replaces what is there and adds the rest.
    VectorSlideLines shrunk = bufferOf({"-1"});
    EXPECT_EQ(storePage(shrunk, {0, 4}, "-1", {"a", "b"}), (PageSpan{0, 3}));
    EXPECT_EQ(shrunk.lines, (Lines{"-1", "a", "b"}));
}

} // namespace
} // namespace mirelo::slides
