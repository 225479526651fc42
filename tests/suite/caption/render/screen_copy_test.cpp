#include "suite/caption/frameless_screen.h"

#include "render_support.h"

#include <gtest/gtest.h>

namespace mirelo::caption {
namespace {

using testing::pixelsOf;

constexpr ui::Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0;

// A composed screen of 200 x 100 shown on a bitmap of 300 x 200: four
// quarters of their own colours, the rest black.
ui::Bitmap quarters()
{
    ui::Bitmap b(300, 200);
    ui::Canvas& c = b.Canvas();
    c.Brush.Style = ui::BrushStyle::Solid;
    const struct {
        ui::Rect r;
        ui::Color colour;
    } parts[] = {{{0, 0, 100, 50}, kRed},     {{100, 0, 200, 50}, kGreen}, {{0, 50, 100, 100}, kBlue},
                 {{100, 50, 200, 100}, kBlack}, {{200, 0, 300, 200}, kBlack}, {{0, 100, 200, 200}, kBlack}};
    for (const auto& p : parts) {
        c.Brush.Color = p.colour;
        c.FillRect(p.r);
    }
    return b;
}

TEST(ScreenCopy, AScreenOfTheSameSizeIsAViewOfTheTopLeftAndAnotherSizeIsStretched)
{
    const ui::Bitmap from = quarters();

    // The same size: one to one, and a smaller target window shows only the
    // top-left part of it.
    ui::Bitmap same(300, 200);
    copyScreenImage(same, 200, 100, from, 200, 100);
    EXPECT_EQ(pixelsOf(same, kRed, 0, 0, 100, 50), 5000);
    EXPECT_EQ(pixelsOf(same, kGreen, 100, 0, 200, 50), 5000);
    EXPECT_EQ(pixelsOf(same, kBlue, 0, 50, 100, 100), 5000);
    EXPECT_EQ(pixelsOf(same, ui::clWhite, 200, 0, 300, 200), 100 * 200) << "nothing beyond the copy";

    // Half the size each way: every quarter a quarter as large.
    ui::Bitmap half(300, 200);
    copyScreenImage(half, 100, 50, from, 200, 100);
    EXPECT_EQ(pixelsOf(half, kRed, 0, 0, 50, 25), 50 * 25);
    EXPECT_EQ(pixelsOf(half, kGreen, 50, 0, 100, 25), 50 * 25);
    EXPECT_EQ(pixelsOf(half, kBlue, 0, 25, 50, 50), 50 * 25);
    EXPECT_EQ(pixelsOf(half, kBlack, 50, 25, 100, 50), 50 * 25);
    EXPECT_EQ(pixelsOf(half, ui::clWhite, 100, 0, 300, 200), 200 * 200);

    // Twice as wide, as high: the whole screen spread over the target.
    ui::Bitmap wide(500, 200);
    copyScreenImage(wide, 400, 100, from, 200, 100);
    EXPECT_EQ(pixelsOf(wide, kRed, 0, 0, 200, 50), 200 * 50);
    EXPECT_EQ(pixelsOf(wide, kGreen, 200, 0, 400, 50), 200 * 50);
    EXPECT_EQ(pixelsOf(wide, kBlack, 200, 50, 400, 100), 200 * 50);
}

} // namespace
} // namespace mirelo::caption
