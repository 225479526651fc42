#include "suite/caption/scroll_frame.h"

#include "platform/text/cp932.h"
#include "render_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using testing::inkIn;
using text::sj;

ui::FontSpec rowFont()
{
    ui::FontSpec f;
    f.Size = 24; // 32 pixels
    f.Color = ui::clBlack;
    return f;
}

TEST(RowGeometry, RowsEnterFromBelowOrInVerticalWritingFromTheLeft)
{
    const RowGeometry h{6, 60, 2, 10, false};
    const RowGeometry v{6, 60, 2, 10, true};
    const struct {
        const RowGeometry* g;
        int row, x, y;
    } cases[] = {
        {&h, 0, 10, -20}, {&h, 6, 10, 340}, // 20 pixels up at 10 steps of 2
        {&v, 6, 20, 10},  {&v, 0, 380, 10}, // the newest row at the left edge
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        rowOrigin(*c.g, c.row, x, y);
        EXPECT_EQ(x, c.x) << c.row;
        EXPECT_EQ(y, c.y) << c.row;
    }
}

TEST(PlainRows, EachRowStandsAtItsOriginAndEmptyOrMissingRowsDrawNothing)
{
    ui::Bitmap b(400, 400);
    fillFrame(b, ui::clWhite);
    const ui::CanvasFont own = b.Canvas().Font;
    // Rows 0..3 asked for, three given: row 1 empty, row 3 missing.
    drawPlainRows(b, RowGeometry{3, 100, 2, 5, false}, {sj("■■"), "", sj("■■")}, rowFont());
    EXPECT_GT(inkIn(b, 0, 0, 400, 90), 100) << "row 0, 10 pixels up";
    EXPECT_EQ(inkIn(b, 0, 90, 400, 190), 0) << "row 1 is empty";
    EXPECT_GT(inkIn(b, 0, 190, 400, 290), 100) << "row 2";
    EXPECT_EQ(inkIn(b, 0, 290, 400, 400), 0) << "row 3 is missing";
    EXPECT_EQ(inkIn(b, 0, 0, 10, 400), 0) << "rows start at x = 10";
    EXPECT_TRUE(b.Canvas().Font == own) << "the canvas's own font is selected again";
}

TEST(PlainRows, VerticalWritingTurnsTheRowsIntoColumns)
{
    ui::Bitmap b(400, 300);
    fillFrame(b, ui::clWhite);
    drawPlainRows(b, RowGeometry{2, 120, 2, 0, true}, {sj("■■■"), sj("■■■"), ""}, rowFont());
    // Row i's column stands at x = (2 - i) * 120 and runs down from y = 10.
    for (const int column : {240, 120}) {
        EXPECT_GT(inkIn(b, column - 50, 0, column + 50, 300), 100) << column;
        EXPECT_GT(inkIn(b, column - 50, 60, column + 50, 110), 0) << "the text runs downwards";
    }
    EXPECT_EQ(inkIn(b, 0, 0, 60, 300), 0) << "row 2 is empty";
    EXPECT_EQ(inkIn(b, 290, 0, 400, 300), 0);
    EXPECT_TRUE(b.Canvas().Font.Escapement == 0);
}

TEST(PlainRows, InVerticalWritingTheNewestRowEntersAtTheLeftAndTheRowsMoveRight)
{
    // Only row 1 and the newest row (2) hold text; a turned row lies to the
    // left of its origin, so at rest the newest row is wholly off the screen.
    const std::vector<std::string> rows{"", sj("■■■"), sj("■■■")};
    int restRight = 0;
    for (const int subStep : {0, 5, 10, 20}) {
        ui::Bitmap b(250, 200);
        fillFrame(b, ui::clWhite);
        drawPlainRows(b, RowGeometry{2, 100, 2, subStep, true}, rows, rowFont());
        const int offset = subStep * 2;
        // Row 1's column stands just left of its origin x = 100 + offset.
        const ui::Rect row1 = testing::inkBox(b, 60, 0, 250, 200);
        if (subStep == 0)
            restRight = row1.Right;
        EXPECT_EQ(row1.Right, restRight + offset) << subStep;
        EXPECT_LE(row1.Right, 100 + offset) << subStep;
        // The newest row shows exactly the strip it has moved in by.
        EXPECT_EQ(inkIn(b, 0, 0, 60, 200) > 0, offset > 0) << subStep;
        EXPECT_LE(testing::inkBox(b, 0, 0, 60, 200).Right, offset) << subStep;
    }
}

TEST(Rows, ATextCellCoversTheRowAboveUnlessTheOutlineClearedTheBrush)
{
    // A font taller than the spacing: row 1's cell (a blank) overlaps the
    // lower part of row 0's squares. After a fill the brush is solid and the
    // cell is painted in the background; the outline turns the brush clear
    // for the rest of the frame, so nothing is covered.
    const std::vector<std::string> rows{sj("■■"), sj("　　")};
    const RowGeometry g{1, 16, 2, 0, false};
    const struct {
        bool outline;
        bool covered;
        ui::BrushStyle after;
    } cases[] = {{false, true, ui::BrushStyle::Solid}, {true, false, ui::BrushStyle::Clear}};
    for (const auto& c : cases) {
        ui::Bitmap b(200, 100);
        fillFrame(b, ui::clWhite);
        drawRows(b, g, rows, RowStyle{rowFont(), Outline{c.outline, 0, ui::clRed}});
        EXPECT_EQ(inkIn(b, 0, 20, 200, 30) == 0, c.covered) << c.outline;
        EXPECT_GT(inkIn(b, 0, 0, 200, 14), 100) << "row 0 above row 1's cell";
        EXPECT_TRUE(b.Canvas().Brush.Style == c.after) << c.outline;
    }
    // Rows past the entries given are empty rows and clear the brush too;
    // a screen of no rows leaves it.
    for (const int rowCount : {3, -1}) {
        ui::Bitmap b(20, 20);
        fillFrame(b, ui::clWhite);
        drawRows(b, RowGeometry{rowCount, 16, 2, 0, false}, {}, RowStyle{rowFont(), Outline{true, 2, ui::clRed}});
        EXPECT_TRUE(b.Canvas().Brush.Style == (rowCount >= 0 ? ui::BrushStyle::Clear : ui::BrushStyle::Solid));
        EXPECT_EQ(inkIn(b, 0, 0, 20, 20), 0);
    }
}

TEST(PlainRows, VerticalWritingServesAtMostTheRowTable)
{
    // Rows beyond the table of 256 are not drawn, however many are asked for.
    const int rows = kVerticalRowTable + 10;
    ui::Bitmap b(40, 40);
    fillFrame(b, ui::clWhite);
    std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
    texts.back() = sj("■");
    // The last row would stand at x = 0 + 10 steps: inside the bitmap.
    drawPlainRows(b, RowGeometry{rows, 1, 1, 10, true}, texts, rowFont());
    EXPECT_EQ(inkIn(b, 0, 0, 40, 40), 0);
}

TEST(Frame, FillCoversTheWholeBitmapInTheBackground)
{
    ui::Bitmap b(50, 30);
    b.Canvas().setPixels(49, 29, ui::clBlack);
    fillFrame(b, ui::clWhite);
    EXPECT_EQ(inkIn(b, 0, 0, 50, 30), 0);
}

} // namespace
} // namespace mirelo::caption
