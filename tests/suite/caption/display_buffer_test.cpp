#include "suite/caption/display_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::caption {
namespace {

TEST(HistoryTest, PushDropsTheOldestAndPopsEmptyTheDeepestMovedEntry)
{
    LineHistoryEntries lines{};
    for (const char* t : {"1", "2", "3", "4", "5", "6"})
        pushHistory(lines, std::string(t));
    EXPECT_EQ(lines, (LineHistoryEntries{"6", "5", "4", "3", "2"}));
    popHistory(lines);
    EXPECT_EQ(lines, (LineHistoryEntries{"5", "4", "3", "2", ""}));

    // The length history's pop moves only its five newest entries.
    LengthHistoryEntries lengths{};
    for (int i = 1; i <= 15; ++i)
        pushHistory(lengths, i);
    popHistory(lengths, kLengthHistoryPopDepth);
    EXPECT_EQ(lengths, (LengthHistoryEntries{14, 13, 12, 11, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

} // namespace
} // namespace mirelo::caption
