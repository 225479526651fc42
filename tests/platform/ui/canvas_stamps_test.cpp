// A text drawn at several places in one go gives the very pixels of TextOut
// called for each place in turn, whatever the face, brush and text.
#include "platform/canvas/canvas.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

struct StampCase {
    const char* what;
    const char* face; // UTF-8
    int size;
    const char* text; // UTF-8
    BrushStyle brush;
    int escapement;
};

// Pixels that differ between two pictures of one size.
int differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(CanvasTextStamps, DrawTheSamePixelsAsTextOutAtEachStampInTurn)
{
    const StampCase cases[] = {
        {"proportional Japanese", "ＭＳ Ｐゴシック", 36, "字幕の一行がここに入ります。12", BrushStyle::Clear, 0},
        {"fixed Japanese, solid brush", "ＭＳ ゴシック", 24, "話者の発言　ａｂｃ", BrushStyle::Solid, 0},
        {"Latin with kerning pairs", "ＭＳ Ｐ明朝", 30, "AVAWAY To. fi", BrushStyle::Clear, 0},
        {"one character", "ＭＳ Ｐゴシック", 18, "ぎ", BrushStyle::Clear, 0},
        {"half-width kana", "ＭＳ Ｐゴシック", 36, "ｶﾀｶﾅﾃﾞｽ", BrushStyle::Clear, 0},
        {"a tab inside", "ＭＳ Ｐゴシック", 24, "前\t後ろ", BrushStyle::Clear, 0},
        {"turned for vertical writing", "ＭＳ Ｐゴシック", 36, "縦書きの行です", BrushStyle::Clear, -900},
    };
    // Eight copies around and the text on top, as an outline draws them,
    // and a colouring over it.
    std::vector<TextStamp> stamps;
    const int shifts[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto& s : shifts)
        stamps.push_back(TextStamp{2 * s[0], 2 * s[1], clBlack});
    stamps.push_back(TextStamp{0, 0, 0x00FFFF});
    stamps.push_back(TextStamp{0, 0, clRed});

    for (const StampCase& c : cases) {
        for (const int x : {10, 37}) {
            Bitmap one(700, 200), each(700, 200);
            for (Bitmap* b : {&one, &each}) {
                b->Canvas().Brush = CanvasBrush{0x406080, BrushStyle::Solid};
                b->Canvas().FillRect(Rect{0, 0, 700, 200});
                b->Canvas().Brush.Style = c.brush;
                FontSpec f;
                f.Name = sj(c.face);
                f.Size = c.size;
                b->Canvas().Font = CanvasFont(f, c.escapement);
            }
            const int y = c.escapement != 0 ? 5 : 60;
            const int ox = c.escapement != 0 ? x + 80 : x;
            one.Canvas().TextOutStamps(ox, y, sj(c.text), stamps.data(), stamps.size());
            for (const TextStamp& st : stamps) {
                each.Canvas().Font.Color = st.colour;
                each.Canvas().TextOut(ox + st.dx, y + st.dy, sj(c.text));
            }
            EXPECT_EQ(differing(one.image(), each.image()), 0) << c.what << " at x " << x;
            // The pen ends at the end of the text at the origin, as the last
            // TextOut at the origin leaves it.
            each.Canvas().TextOut(ox, y, sj(c.text));
            EXPECT_EQ(one.Canvas().PenPos(), each.Canvas().PenPos()) << c.what;
        }
    }
}

TEST(CanvasTextStamps, NothingToDrawStillMovesThePen)
{
    Bitmap b(100, 50);
    const QImage before = b.image().copy();
    const TextStamp stamp{0, 0, clBlack};
    b.Canvas().TextOutStamps(10, 10, sj("字"), &stamp, 0);
    EXPECT_EQ(differing(before, b.image()), 0);
    EXPECT_GT(b.Canvas().PenPos().x(), 10);
    b.Canvas().TextOutStamps(20, 10, std::string(), &stamp, 1);
    EXPECT_EQ(b.Canvas().PenPos().x(), 20);
    EXPECT_EQ(differing(before, b.image()), 0);
}

} // namespace
} // namespace mirelo::ui
