// Taking back the newest input by the end-mark option: one change without
// the marks, two with them under "空行のみ改行", three otherwise; and the
// history drop that goes with it.
#include "suite/caption/undo.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

LengthHistoryEntries lengths(std::vector<int> newestFirst)
{
    LengthHistoryEntries h{};
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
        h[i] = newestFirst[i];
    return h;
}

TEST(NewestInputCut, TakesBackOneInputInEachMarkAndJoiningMode)
{
    const std::string sq = sj("■"), di = sj("◆");
    const struct Case {
        const char* name;
        EndMarks marks;
        bool join;
        std::string text;
        std::vector<int> h;
        std::optional<std::string> result; // nothing: no cut
        std::size_t entries, depth, removed;
    } cases[] = {
        // Without marks: h0 bytes at len - h0, or before the final line
        // break under "空行のみ改行".
        {"plain line", EndMarks::None, false, "a\r\nBC\r\n", {4}, "a\r\n", 1, 5, 4},
        {"plain joined", EndMarks::None, true, "aBC\r\n", {2}, "a\r\n", 1, 5, 2},
        {"plain joined empty line", EndMarks::None, true, "a\r\n\r\n", {2}, "a\r\n", 1, 5, 2},
        // Marks and joining: h0 - 2 bytes at len - (h0 - 2) - 4, the mark
        // the input took off back in its place.
        {"joined after a diamond", EndMarks::InputPosition, true, "prevtext" + di + "\r\n", {6, -2},
         "prev" + di + "\r\n", 2, 10, 4},
        {"empty input after a diamond", EndMarks::InputPosition, true, "prev\r\n" + sq + "\r\n", {4, -2},
         "prev" + di + "\r\n", 2, 10, 2},
        {"empty input after a mark line", EndMarks::InputPosition, true, "X\r\n\r\n" + sq + "\r\n", {4, -2},
         "X\r\n" + sq + "\r\n", 2, 10, 2},
        {"joined after a mark line", EndMarks::InputPosition, true, "X\r\nab" + di + "\r\n", {4, -2},
         "X\r\n" + sq + "\r\n", 2, 10, 2},
        // No mark was there to take (the marks just switched on): nothing
        // comes back, the input goes whole.
        {"joined, no mark before", EndMarks::InputPosition, true, "prevab" + di + "\r\n", {4, 0}, "prev\r\n", 2, 10,
         4},
        // Marks, no joining: h1 bytes at len - h1 - h0 - 2; the mark line
        // stays.
        {"line", EndMarks::InputPosition, false, "prev\r\ntext\r\n" + sq + "\r\n", {4, 6, -4},
         "prev\r\n" + sq + "\r\n", 3, 15, 6},
        {"line, no mark before", EndMarks::InputPosition, false, "prev\r\ntext\r\n" + sq + "\r\n", {4, 6, 0},
         "prev\r\n" + sq + "\r\n", 3, 15, 6},
        {"line of a double-byte text", EndMarks::InputPosition, false, "p\r\n" + sj("字幕") + "\r\n" + sq + "\r\n",
         {4, 6, -4}, "p\r\n" + sq + "\r\n", 3, 15, 6},
        // Nothing recorded to take back.
        {"no growth", EndMarks::None, false, "abc\r\n", {0}, std::nullopt, 0, 0, 0},
        {"marks, no growth", EndMarks::InputPosition, true, "abc\r\n", {-2, 5}, std::nullopt, 0, 0, 0},
        {"marks, no text line", EndMarks::InputPosition, false, "abc\r\n" + sq + "\r\n", {4, 0, -4}, std::nullopt, 0,
         0, 0},
        // Entries the text cannot hold (the box changed behind the
        // histories' back): the cut stays inside the text and at character
        // starts.
        {"line too long for the text", EndMarks::InputPosition, false, sj("あい") + "\r\n" + sq + "\r\n", {4, 3, -4},
         "\r\n" + sq + "\r\n", 3, 15, 4},
        {"mark line longer than the text", EndMarks::InputPosition, false, sq + "\r\n", {40, 50, -4}, std::nullopt, 0,
         0, 0},
        {"joined, more than the text", EndMarks::InputPosition, true, sj("字") + di + "\r\n", {99, -2},
         sq + "\r\n", 2, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<InputCut> cut = newestInputCut(c.text, lengths(c.h), c.join, c.marks);
        ASSERT_EQ(cut.has_value(), c.result.has_value());
        if (!cut)
            continue;
        EXPECT_EQ(text::toUtf8(applyTailEdit(c.text, cut->edit)), text::toUtf8(*c.result));
        EXPECT_EQ(cut->entries, c.entries);
        EXPECT_EQ(cut->depth, c.depth);
        EXPECT_EQ(cut->removed, c.removed);
        EXPECT_EQ(c.text.size() - applyTailEdit(c.text, cut->edit).size(), cut->removed);
    }
}

TEST(DropHistory, TheLaterEntriesOfTheRangeMoveUpAndItsEndEmpties)
{
    LengthHistoryEntries h{};
    for (int i = 0; i < 15; ++i)
        h[static_cast<std::size_t>(i)] = i + 1;
    const struct {
        std::size_t n, depth;
        std::vector<int> after;
    } cases[] = {
        {1, 5, {2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {2, 10, {3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 11, 12, 13, 14, 15}},
        {3, 15, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0, 0}},
        // More than the range holds empties the range only.
        {7, 5, {0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        LengthHistoryEntries d = h;
        dropHistory(d, c.n, c.depth);
        EXPECT_EQ(std::vector<int>(d.begin(), d.end()), c.after) << c.n << " of " << c.depth;
    }
}

} // namespace
} // namespace mirelo::caption
