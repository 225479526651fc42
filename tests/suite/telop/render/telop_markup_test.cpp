// A tagged telop text: it starts 10 pixels right of the plain text, takes
// the tag colours, and a picture tag draws without moving the text on.
#include "suite/telop/telop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mirelo::telop {
namespace {

constexpr ui::Color kWhite = 0xFFFFFF;
// Red sits in the low byte here, so 0x0000FF is red and not blue.
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kGreen = 0x00FF00;

// A white surface with a 20-size black font. The tests read drawn pixels back, so each drawing
// needs its own Surface: leftovers of an earlier one would widen the measured columns.
struct Surface {
    ui::Bitmap b{400, 60};
    Surface()
    {
        ui::Canvas& c = b.Canvas();
        c.Brush.Color = kWhite;
        c.FillRect({0, 0, 400, 60});
        ui::FontSpec f = TelopValues::defaultFont();
        f.Size = 20;
        f.Color = 0; // black
        c.Font = f;
    }
    // The leftmost and rightmost columns holding the colour (-1: none).
    std::pair<int, int> columns(ui::Color colour)
    {
        int first = -1, last = -1;
        // Columns are walked left to right, so the first hit fixes the left edge and each later
        // hit moves the right one. The break leaves only the inner loop, as one matching pixel
        // settles a column.
        for (int x = 0; x < b.Width(); ++x)
            for (int y = 0; y < b.Height(); ++y)
                if (b.Canvas().Pixels(x, y) == colour) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    std::pair<int, int> ink()
    {
        int first = -1, last = -1;
        for (int x = 0; x < b.Width(); ++x)
            for (int y = 0; y < b.Height(); ++y) {
                const ui::Color p = b.Canvas().Pixels(x, y);
                // Unlike columns(), this takes in blended edge pixels of any shade, while the
                // green of a picture does not count as ink.
                if (p != kWhite && p != kGreen) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        return {first, last};
    }
};

TEST(TelopMarkup, TaggedTextStartsTenPixelsRightOfThePlainText)
{
    Surface plain, tagged;
    // The two texts are drawn at different heights, which is harmless because only columns are
    // compared.
    plain.b.Canvas().TextOut(50, 5, "HI");
    drawTelopMarkup(tagged.b.Canvas(), "HI", 50, 0, TelopTags{});
    const auto p = plain.ink(), t = tagged.ink();
    ASSERT_GE(p.first, 0);
    EXPECT_EQ(t.first, p.first + 10);
    EXPECT_EQ(t.second, p.second + 10);
}

TEST(TelopMarkup, ColourTagsPaintAndAPictureTagDoesNotMoveTheText)
{
    ui::Bitmap picture(4, 4);
    picture.Canvas().Brush.Color = kGreen;
    picture.Canvas().FillRect({0, 0, 4, 4});
    TelopTags tags;
    tags.colours[0] = kRed;
    // Index 0 answers to "`1" among the colours and to "`a" among the pictures. The table holds a
    // pointer, so the picture must outlive the drawing calls.
    tags.pictures[0] = &picture;

    Surface without, with;
    drawTelopMarkup(without.b.Canvas(), "`1HI", 0, 0, tags);
    drawTelopMarkup(with.b.Canvas(), "`a`1HI", 0, 0, tags);
    const auto red = with.columns(kRed);
    EXPECT_GE(red.first, 10) << "the text in tag colour 1";
    EXPECT_EQ(with.columns(kRed), without.columns(kRed)) << "the picture left the text where it was";
    const auto green = with.columns(kGreen);
    // The picture begins at column 10, where the text itself begins.
    EXPECT_EQ(green.first, 10);
    EXPECT_GT(green.second, green.first) << "stretched over the picture width";
    EXPECT_EQ(without.columns(kGreen).first, -1);

    Surface back;
    drawTelopMarkup(back.b.Canvas(), "`1H`0I`zJ", 0, 0, tags);
    EXPECT_GE(back.columns(0).first, back.columns(kRed).second) << "\"`0\" back to the font's colour; \"`z\" dropped";
}

} // namespace
} // namespace mirelo::telop
