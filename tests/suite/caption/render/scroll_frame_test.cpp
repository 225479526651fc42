#include "suite/caption/scroll_frame.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

ui::FontSpec rowFont()
{
    ui::FontSpec f;
    f.Size = 24; // 32 pixels
    f.Color = ui::clBlack;
    return f;
}

// Pixels other than white within the rectangle.
int inkIn(const ui::Bitmap& b, int x0, int y0, int x1, int y1)
{
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(b.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.Width(), x1); ++x)
            ink += b.Canvas().Pixels(x, y) != ui::clWhite;
    return ink;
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
