/*
 * Draws a single full-width square with and without an outline and compares the two by their ink.
 * The plain square is measured first, so the expected edge follows from the glyph's real box and
 * not from assumed font metrics. Whole rows are drawn through squareRow; the last two tests also
 * call the line form, which draws edge and text, and the text form, which draws the edge copies
 * alone, and check the canvas state each leaves behind.
 */
#include "suite/caption/outline.h"
#include "suite/caption/scroll_frame.h"

#include "platform/text/cp932.h"
#include "render_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using testing::inkBox;
using testing::inkIn;
using testing::pixelsOf;
using text::sj;

constexpr ui::Color kBlue = 0xFF0000;

// Black text, a red edge and a white ground keep the three apart when pixels are checked by
// colour.
ui::FontSpec squareFont()
{
    ui::FontSpec f;
    f.Size = 36; // 48 pixels
    f.Color = ui::clBlack;
    return f;
}

// One row holding a full-width square, drawn at rest on white.
ui::Bitmap squareRow(const Outline& outline, bool vertical = false)
{
    ui::Bitmap b(160, 160);
    fillFrame(b, ui::clWhite);
    const RowGeometry g{0, 60, 2, 0, vertical};
    if (vertical) // row 0 at x = 0 would stand left of the bitmap
        drawRowsShifted(b, g, {sj("■")}, RowStyle{squareFont(), outline}, 80, 0);
    else
        drawRows(b, g, {sj("■")}, RowStyle{squareFont(), outline});
    return b;
}

// Probes the edge just outside the plain square's box, then checks that the outlined box has grown
// by exactly the width on each side.
TEST(Outline, TheTextStandsInAnEdgeOfTheWidthOnAllSidesCornersIncluded)
{
    const ui::Rect square = inkBox(squareRow(Outline{}));
    // A missing or tiny glyph would make the positions below meaningless, so the test stops here.
    ASSERT_GT(square.Width(), 20);
    const int midX = (square.Left + square.Right) / 2, midY = (square.Top + square.Bottom) / 2;
    for (const int w : {2, 4}) {
        const ui::Bitmap b = squareRow(Outline{true, w, ui::clRed});
        // Probes the edge's innermost and next-to-outermost pixel: distances 1 and 3 for width 4,
        // and 1 twice for width 2.
        const ui::Canvas& c = b.Canvas();
        // Just outside the text on each side and at each corner: the edge.
        for (const int d : {1, w - 1}) {
            EXPECT_EQ(c.Pixels(square.Left - d, midY), ui::clRed) << w;
            // Right and Bottom lie one past the last ink pixel, hence the - 1 on these sides.
            EXPECT_EQ(c.Pixels(square.Right - 1 + d, midY), ui::clRed) << w;
            EXPECT_EQ(c.Pixels(midX, square.Top - d), ui::clRed) << w;
            EXPECT_EQ(c.Pixels(midX, square.Bottom - 1 + d), ui::clRed) << w;
            EXPECT_EQ(c.Pixels(square.Left - d, square.Top - d), ui::clRed) << w;
            EXPECT_EQ(c.Pixels(square.Right - 1 + d, square.Bottom - 1 + d), ui::clRed) << w;
        }
        // The edge is no wider than the width, and the text lies on top.
        const ui::Rect edged = inkBox(b);
        EXPECT_EQ(edged.Left, square.Left - w);
        EXPECT_EQ(edged.Top, square.Top - w);
        EXPECT_EQ(edged.Right, square.Right + w);
        EXPECT_EQ(edged.Bottom, square.Bottom + w);
        // The copies cover the middle too, so black here shows that the text was drawn after them.
        EXPECT_EQ(c.Pixels(midX, midY), ui::clBlack);
    }
}

TEST(Outline, AtWidthZeroTheCopiesLieUnderTheTextAndFormNoEdge)
{
    const ui::Bitmap plain = squareRow(Outline{});
    const ui::Bitmap b = squareRow(Outline{true, 0, ui::clRed});
    EXPECT_EQ(pixelsOf(b, ui::clRed, 0, 0, b.Width(), b.Height()), 0);
    // Compares only which pixels are white, so the outlined square must have exactly the plain
    // one's shape.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            ASSERT_EQ(b.Canvas().Pixels(x, y) == ui::clWhite, plain.Canvas().Pixels(x, y) == ui::clWhite)
                << x << "," << y;
}

// The same growth is checked for turned text, and the font must be upright again afterwards, or
// later text on this canvas would be turned as well.
TEST(Outline, VerticalWritingEdgesTheTurnedTextAndSelectsTheOwnFontAgain)
{
    const ui::Rect square = inkBox(squareRow(Outline{}, true));
    ASSERT_GT(square.Width(), 20);
    ASSERT_LE(square.Right, 80) << "turned text lies left of its origin";
    const ui::Bitmap b = squareRow(Outline{true, 2, ui::clRed}, true);
    const ui::Rect edged = inkBox(b);
    EXPECT_EQ(edged.Left, square.Left - 2);
    EXPECT_EQ(edged.Right, square.Right + 2);
    EXPECT_EQ(edged.Bottom, square.Bottom + 2);
    EXPECT_EQ(b.Canvas().Pixels(square.Left - 1, (square.Top + square.Bottom) / 2), ui::clRed);
    EXPECT_EQ(b.Canvas().Font.Escapement, 0);

    // The row form on a canvas: the turned copies, then the own font again
    // in the text colour.
    ui::Bitmap t(160, 160);
    fillFrame(t, ui::clWhite);
    // The line form is given no font, so the canvas must have one selected beforehand. Its black
    // is replaced by the text colour passed in, as the last check shows.
    t.Canvas().Font = squareFont();
    drawOutlinedLine(t.Canvas(), 80, 10, sj("■"), Outline{true, 2, ui::clRed}, kBlue, true);
    EXPECT_GT(inkIn(t, 0, 0, 80, 160), 100);
    EXPECT_EQ(inkIn(t, 80, 0, 160, 160), 0);
    EXPECT_EQ(t.Canvas().Font.Escapement, 0);
    EXPECT_EQ(t.Canvas().Font.Color, kBlue);
}

// The two calls that must do nothing come first, on a bitmap still white and a brush still solid;
// the call that draws changes both.
TEST(Outline, TheTextFormLeavesTheBrushClearAndTheTextColourAndDoesNothingInVerticalWriting)
{
    const Outline edge{true, 2, ui::clRed};
    ui::Bitmap b(160, 100);
    fillFrame(b, ui::clWhite);
    b.Canvas().Font = squareFont();

    drawOutlinedText(b.Canvas(), 10, 10, sj("■"), edge, kBlue, true);
    EXPECT_EQ(inkIn(b, 0, 0, 160, 100), 0) << "vertical writing";
    EXPECT_TRUE(b.Canvas().Brush.Style == ui::BrushStyle::Solid);
    drawOutlinedText(b.Canvas(), 10, 10, sj("■"), Outline{false, 2, ui::clRed}, kBlue, false);
    EXPECT_EQ(inkIn(b, 0, 0, 160, 100), 0) << "outline off";

    drawOutlinedText(b.Canvas(), 10, 10, sj("■"), edge, kBlue, false);
    // Even round a 48-pixel square, a bare 2-pixel ring has only 52 * 52 - 48 * 48 = 400 pixels.
    // More than 1000 means the copies also fill the area where the text will go.
    EXPECT_GT(pixelsOf(b, ui::clRed, 0, 0, 160, 100), 1000) << "the copies only, no text yet";
    EXPECT_EQ(pixelsOf(b, ui::clBlack, 0, 0, 160, 100), 0);
    // With a clear brush and the text colour selected, the caller can put the text on top without
    // its background covering the edge.
    EXPECT_TRUE(b.Canvas().Brush.Style == ui::BrushStyle::Clear);
    EXPECT_EQ(b.Canvas().Font.Color, kBlue);
}

} // namespace
} // namespace mirelo::caption
