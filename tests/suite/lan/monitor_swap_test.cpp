// The eight-person monitor's swap by two clicks over a window of plain
// rows, with a window that notes the tops as it moves (as the input
// edition's does) and one that does not; and what counts as an idle row.
#include "suite/lan/monitor_rows.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <optional>

namespace mirelo::lan {
namespace {

using text::sj;

struct PlainRows final : MonitorSwapView {
    MonitorTops at{0, 24, 48, 72, 96, 120, 144, 168};
    std::array<bool, kMonitorRowCount> shown{true, true, true, true, true, true, true, true};
    std::optional<int> picked;
    // Set: moving a row writes its noted top too.
    MonitorTops* notesAsItMoves = nullptr;
    std::optional<int> pickedRow() const override { return picked; }
    void setPickedRow(std::optional<int> row) override { picked = row; }
    int rowTop(int row) const override { return at[static_cast<std::size_t>(row)]; }
    void hideRow(int row) override { shown[static_cast<std::size_t>(row)] = false; }
    void showRow(int row) override { shown[static_cast<std::size_t>(row)] = true; }
    void moveRow(int row, int top) override
    {
        at[static_cast<std::size_t>(row)] = top;
        if (notesAsItMoves)
            (*notesAsItMoves)[static_cast<std::size_t>(row)] = top;
    }
};

TEST(MonitorSwap, TwoClicksExchangeTwoRowsWhetherOrNotTheWindowNotesTopsAsItMoves)
{
    for (const bool notes : {false, true}) {
        SCOPED_TRACE(notes ? "notes as it moves" : "plain");
        PlainRows rows;
        MonitorTops noted = rows.at;
        if (notes)
            rows.notesAsItMoves = &noted;
        PressMonitorRow(1, noted, rows);
        EXPECT_EQ(rows.picked, 1);
        EXPECT_FALSE(rows.shown[1]) << "the picked row is hidden until it lands";
        PressMonitorRow(5, noted, rows);
        EXPECT_EQ(rows.picked, std::nullopt);
        EXPECT_TRUE(rows.shown[1]);
        EXPECT_EQ(rows.at[1], 120);
        EXPECT_EQ(rows.at[5], 24);
        EXPECT_EQ(noted, rows.at);
        // A second swap starts from the places the first left.
        PressMonitorRow(5, noted, rows);
        PressMonitorRow(0, noted, rows);
        EXPECT_EQ(rows.at[5], 0);
        EXPECT_EQ(rows.at[0], 24);
        EXPECT_EQ(noted, rows.at);
    }
}

TEST(MonitorSwap, PlacingWithNoRowPickedMovesNothing)
{
    PlainRows rows;
    const MonitorTops before = rows.at;
    PlacePickedMonitorRow(3, before, rows);
    EXPECT_EQ(rows.at, before);
}

TEST(MonitorSwap, IdleTextsAreNothingTheEraseMarkANewLineMarkOrOneBlank)
{
    for (const char* idle : {"", "$改行$", " ", "●消去●"})
        EXPECT_TRUE(MonitorRowTextIdle(sj(idle))) << idle;
    for (const char* busy : {"a", "  ", "・消去・", "$null$", "●消去●a"})
        EXPECT_FALSE(MonitorRowTextIdle(sj(busy))) << busy;
}

} // namespace
} // namespace mirelo::lan
