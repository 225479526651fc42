#include "suite/caption/karaoke_wipe.h"

#include "render_support.h"

#include <gtest/gtest.h>

namespace mirelo::caption {
namespace {

constexpr ui::Color kBlue = 0xFF0000;

TEST(KaraokeWipeTest, TheLineIsCoveredUpToTheSlidersShareAndTheRowsAboveWhole)
{
    // Six rows, the karaoke line on row 3, 60-pixel rows moved up by 10.
    int karaokeLine = 23;
    const KaraokeWipe w = karaokeWipe(karaokeLine, 26, 6, 60, 10, 640, 50);
    EXPECT_TRUE(w.rowsAbove);
    EXPECT_EQ(w.above, (ui::Rect{0, 0, 640, 170}));
    EXPECT_EQ(w.line, (ui::Rect{0, 170, 320, 230}));
    EXPECT_EQ(karaokeLine, 23);

    // Slider at 0: the line gets nothing; at 100 all of it; a share rounds
    // down.
    EXPECT_EQ(karaokeWipe(karaokeLine, 26, 6, 60, 0, 640, 0).line.Width(), 0);
    EXPECT_EQ(karaokeWipe(karaokeLine, 26, 6, 60, 0, 640, 100).line.Width(), 640);
    EXPECT_EQ(karaokeWipe(karaokeLine, 26, 6, 60, 0, 333, 50).line.Width(), 166);
}

TEST(KaraokeWipeTest, ALineThatScrolledOffTheTopMovesToTheTopRowAndColoursNothingAbove)
{
    int karaokeLine = 17;
    const KaraokeWipe w = karaokeWipe(karaokeLine, 26, 6, 60, 0, 640, 50);
    EXPECT_FALSE(w.rowsAbove);
    EXPECT_EQ(karaokeLine, 20);
    EXPECT_LE(w.line.Bottom, 0) << "the line's wipe lies above the image";
    // The next frame starts from the top row.
    const KaraokeWipe next = karaokeWipe(karaokeLine, 26, 6, 60, 0, 640, 50);
    EXPECT_TRUE(next.rowsAbove);
    EXPECT_EQ(next.above.Height(), 0);
    EXPECT_EQ(next.line, (ui::Rect{0, 0, 320, 60}));
}

TEST(KaraokeWipeTest, CoveredPixelsBecomeTheirColourOrTheLineColour)
{
    // White, black and dark grey pixels, and one outside the wipe.
    ui::Bitmap b(100, 100);
    ui::Canvas& c = b.Canvas();
    c.setPixels(5, 5, ui::clBlack);      // above the karaoke row
    c.setPixels(10, 45, 0x404040);       // on the karaoke line, inside the share
    c.setPixels(80, 45, ui::clBlack);    // on the line, beyond the share
    c.setPixels(10, 90, ui::clBlack);    // below the line
    int karaokeLine = 1;
    const KaraokeWipe w = karaokeWipe(karaokeLine, 4, 4, 40, 0, 100, 50);
    paintKaraokeWipe(b, w, kBlue, ui::clWhite);
    EXPECT_EQ(c.Pixels(5, 5), kBlue);
    EXPECT_EQ(c.Pixels(10, 45), 0x404040 | kBlue);
    EXPECT_EQ(c.Pixels(20, 45), ui::clWhite) << "a white background stays white";
    EXPECT_EQ(c.Pixels(80, 45), ui::clBlack);
    EXPECT_EQ(c.Pixels(10, 90), ui::clBlack);
    EXPECT_EQ(testing::pixelsOf(b, kBlue, 0, 0, 100, 100), 1);
    // The canvas is left as a frame leaves it.
    EXPECT_EQ(c.Pen.Mode, ui::PenMode::Copy);
    EXPECT_EQ(c.Pen.Color, ui::clWhite);
    EXPECT_EQ(c.Brush.Color, ui::clWhite);
}

TEST(KaraokeWipeTest, WhiteTextOnBlackKeepsItsTextAndColoursTheBackground)
{
    ui::Bitmap b(50, 50);
    ui::Canvas& c = b.Canvas();
    c.Brush.Color = ui::clBlack;
    c.FillRect(ui::Rect{0, 0, 50, 50});
    c.setPixels(3, 3, ui::clWhite);
    int karaokeLine = 1;
    paintKaraokeWipe(b, karaokeWipe(karaokeLine, 2, 2, 20, 0, 50, 0), ui::clRed, ui::clBlack);
    EXPECT_EQ(c.Pixels(3, 3), ui::clWhite);
    EXPECT_EQ(c.Pixels(4, 4), ui::clRed);
    EXPECT_EQ(testing::pixelsOf(b, ui::clRed, 0, 0, 50, 50), 50 * 20 - 1);
}

} // namespace
} // namespace mirelo::caption
