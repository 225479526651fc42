/*
 * Checks how the canvas, the bitmap and the image control draw, measure, copy, load and report
 * input, by reading back single pixels and comparing them with exact colours. Pixel tests share a
 * flat background colour: whatever differs from it counts as drawn, and the box around those
 * pixels tells where a shape or a text landed. Copy tests start from a generated pattern whose
 * neighbouring pixels differ, so a shift by one shows up. File tests write their pictures into a
 * temporary directory through Qt and load them back. The image control tests need a form, a
 * scheduler and dialogs around the control, and feed it mouse events directly.
 */
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

// The three channels are equal, so the value reads the same in either byte order, and it differs
// from the white, red and black used for drawing.
constexpr Color kBack = 0x202020;

// The bounding box of every pixel that differs from the background.
struct Ink {
    // The start values lie beyond real coordinates on the opposite side, so the first drawn pixel
    // replaces all four. With nothing drawn they stay as they are and mean nothing, so ask any()
    // before using the edges.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // right, bottom exclusive
    int count = 0;
    bool any() const { return count > 0; }
};

// The width and height must be those of the bitmap: a pixel outside it reads -1, which differs
// from the background and would be counted as drawn.
Ink inkOf(const Canvas& c, int w, int h, Color background)
{
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.Pixels(x, y) != background) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                // One is added because right and bottom are exclusive: a lone pixel at x 5 gives
                // left 5 and right 6, a width of 1.
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink;
}

// A bitmap filled with the background, drawing in a 36-point display font.
struct Sheet {
    // Must stay above the canvas reference, which is bound to this bitmap's canvas when the
    // members are initialised in order. A copied Sheet would still refer to the first one's
    // canvas.
    Bitmap bmp{200, 120};
    Canvas& c = bmp.Canvas();
    Sheet()
    {
        // The brush keeps this colour after the constructor, so a test that draws text or
        // rectangles sets the brush it needs first.
        c.Brush.Color = kBack;
        c.FillRect({0, 0, bmp.Width(), bmp.Height()});
        FontSpec f;
        f.Name = sj("ＭＳ Ｐゴシック");
        f.Size = 36;
        f.Color = clWhite;
        // The font is filled in completely and then assigned in one go, after the background is
        // painted.
        c.Font = f;
    }
    Ink ink(Color background = kBack) const { return inkOf(c, bmp.Width(), bmp.Height(), background); }
};

// ---------------------------------------------------------------------------
// Colours and fills

TEST(Canvas, FillRectSetsExactPixelsFromWindowsColourNumbers)
{
    // Red sits in the low byte of a colour number and blue in the high one: 0x563412 is red 0x12,
    // green 0x34, blue 0x56.
    struct Case {
        Color color;
        int r, g, b;
    } const cases[] = {{255, 255, 0, 0}, {0x00FF00, 0, 255, 0}, {0xFF0000, 0, 0, 255}, {0x563412, 0x12, 0x34, 0x56}};
    for (const Case& k : cases) {
        Bitmap bmp(8, 8);
        Canvas& c = bmp.Canvas();
        c.Brush.Color = k.color;
        // Covers columns 2 to 4 and rows 3 to 6, so (4, 6) is the last painted pixel and (5, 6)
        // and (4, 7) are the first ones past it.
        c.FillRect({2, 3, 5, 7});
        // Reads the Qt image itself rather than the canvas. Were the channels swapped both in
        // painting and in Pixels, the two would agree with each other and the mistake would not
        // show.
        const QRgb p = bmp.image().pixel(2, 3);
        EXPECT_EQ(qRed(p), k.r) << k.color;
        EXPECT_EQ(qGreen(p), k.g) << k.color;
        EXPECT_EQ(qBlue(p), k.b) << k.color;
        EXPECT_EQ(c.Pixels(4, 6), k.color);
        // Right and bottom are exclusive.
        EXPECT_EQ(c.Pixels(5, 6), clWhite);
        EXPECT_EQ(c.Pixels(4, 7), clWhite);
        EXPECT_EQ(c.Pixels(1, 3), clWhite);
    }
}

TEST(Canvas, ABitmapThatCannotBeMadeIsEmptyAndEveryDrawingOnItDrawsNothing)
{
    // The sizes fail for different reasons: 100000 x 10 has few pixels but one very long side,
    // 8193 is one more than the width that succeeds at the end of the test, and the product of the
    // last pair does not fit in 32 bits.
    const struct {
        int w, h;
    } sizes[] = {{32767, 32767}, {100000, 10}, {10, 100000}, {8193, 8193}, {99999999, 99999999}};
    for (const auto& size : sizes) {
        Bitmap bmp(8, 8);
        // The reference is taken once and used after the failed resize and after the good one, so
        // a bitmap has to keep the same canvas object through setSize.
        Canvas& c = bmp.Canvas();
        // Set before the failing resize and not again: the fill of the 16 x 16 bitmap below has to
        // come out in this colour, so the brush outlives the loss of the picture.
        c.Brush.Color = kBack;
        bmp.setSize(size.w, size.h);
        EXPECT_TRUE(bmp.Empty()) << size.w << " x " << size.h;
        // The 8 x 8 picture is not kept when the new size cannot be made; the bitmap ends up with
        // no size at all.
        EXPECT_EQ(bmp.Width(), 0);
        // From here each kind of drawing is tried without a picture beneath it: outline, fill,
        // line, text and bitmap. None may crash, and a read gives -1 as it does outside a picture.
        c.Pen.Width = 3;
        c.Rectangle(0, 0, 50, 50);
        c.FillRect(Rect{0, 0, 50, 50});
        c.MoveTo(0, 0);
        c.LineTo(40, 40);
        c.TextOut(2, 2, sj("字幕"));
        const Bitmap other(4, 4);
        c.Draw(0, 0, other);
        EXPECT_EQ(c.Pixels(1, 1), -1);
        // It can be made again at a size the system gives.
        bmp.setSize(16, 16);
        ASSERT_FALSE(bmp.Empty());
        c.FillRect(Rect{0, 0, 16, 16});
        EXPECT_EQ(c.Pixels(1, 1), kBack);
    }
    // The largest that can be made is made.
    Bitmap wide(8192, 16);
    EXPECT_FALSE(wide.Empty());
}

TEST(Canvas, ClearBrushFillsNothingAndPixelsOutsideReadMinusOne)
{
    Bitmap bmp(4, 4);
    Canvas& c = bmp.Canvas();
    // The colour is there to be noticed: a clear brush that still painted would turn (1, 1) red
    // instead of leaving it white.
    c.Brush = {clRed, BrushStyle::Clear};
    c.FillRect({0, 0, 4, 4});
    c.Rectangle(0, 0, 4, 4); // outline only
    EXPECT_EQ(c.Pixels(1, 1), clWhite);
    // The outline is drawn in the pen the canvas starts with, black and one pixel wide, as no pen
    // was set here.
    EXPECT_EQ(c.Pixels(0, 0), clBlack);
    // Columns run from 0 to 3, so 4 is the first one outside.
    EXPECT_EQ(c.Pixels(4, 0), -1);
    EXPECT_EQ(c.Pixels(-1, 2), -1);
    // A write outside the picture is dropped without an error, and the write after it shows the
    // picture still takes pixels.
    c.setPixels(9, 9, clRed); // ignored
    c.setPixels(2, 1, 0x123456);
    EXPECT_EQ(c.Pixels(2, 1), 0x123456);
}

TEST(Canvas, RectangleOutlinesInThePenAndFillsInsideWithTheBrush)
{
    Bitmap bmp(10, 10);
    Canvas& c = bmp.Canvas();
    c.Pen.Color = clRed;
    c.Brush.Color = 0x00FF00;
    // The outline runs along columns 1 and 5 and rows 1 and 4, which leaves columns 2 to 4 and
    // rows 2 to 3 for the brush.
    c.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(c.Pixels(1, 1), clRed);
    EXPECT_EQ(c.Pixels(5, 4), clRed); // last column and row inside the bounds
    EXPECT_EQ(c.Pixels(3, 1), clRed);
    EXPECT_EQ(c.Pixels(1, 3), clRed);
    EXPECT_EQ(c.Pixels(2, 2), 0x00FF00);
    EXPECT_EQ(c.Pixels(4, 3), 0x00FF00);
    EXPECT_EQ(c.Pixels(6, 3), clWhite);
    EXPECT_EQ(c.Pixels(3, 5), clWhite);
}

// ---------------------------------------------------------------------------
// Pen modes

TEST(Canvas, PenModesCombineThePenWithTheDestination)
{
    // The bits of the two colours overlap in part, so the modes give different results: Copy
    // 0x3C0F0F, Merge 0x3F3FFF, NotXor 0xCCC000. The mask in the table drops the bits above the 24
    // of a colour, which ~ turns on.
    constexpr Color dst = 0x0F30F0, pen = 0x3C0F0F;
    struct Case {
        PenMode mode;
        Color expect;
    } const cases[] = {
        {PenMode::Copy, pen},
        {PenMode::Merge, dst | pen},
        {PenMode::NotXor, ~(dst ^ pen) & 0xFFFFFF},
    };
    for (const Case& k : cases) {
        // A new bitmap for each mode, so that no result becomes the destination of the next mode.
        Bitmap bmp(16, 8);
        Canvas& c = bmp.Canvas();
        c.Brush.Color = dst;
        c.FillRect({0, 0, 16, 8});
        c.Pen.Color = pen;
        c.Pen.Mode = k.mode;
        c.MoveTo(2, 3);
        // Paints x 2 to 9 on row 3. The pixels beside both ends and the rows above and below must
        // keep the destination colour.
        c.LineTo(10, 3);
        for (int x = 2; x < 10; ++x)
            EXPECT_EQ(c.Pixels(x, 3), k.expect) << static_cast<int>(k.mode) << " x " << x;
        EXPECT_EQ(c.Pixels(10, 3), dst) << "the end point is left out";
        EXPECT_EQ(c.Pixels(1, 3), dst);
        EXPECT_EQ(c.Pixels(5, 2), dst);
        EXPECT_EQ(c.Pixels(5, 4), dst);
        // The pen moves to the end point although that pixel is unpainted, so a following LineTo
        // begins there and paints it once.
        EXPECT_EQ(c.PenPos(), QPoint(10, 3));
    }
}

TEST(Canvas, NotXorRubberBandDrawnTwiceLeavesNoTrace)
{
    // Combining twice with the same pen gives the old pixel back: 0x202020 with red becomes
    // 0xDFDF20, and that with red becomes 0x202020 again.
    Sheet s;
    s.c.Pen = {clRed, 1, PenMode::NotXor};
    s.c.Brush.Style = BrushStyle::Clear;
    // A rubber-band rectangle: every border pixel changes once, corners
    // included, and the inside stays.
    s.c.Rectangle(10, 10, 40, 30);
    const Color changed = ~(kBack ^ clRed) & 0xFFFFFF;
    for (const QPoint p : {QPoint(10, 10), QPoint(39, 10), QPoint(10, 29), QPoint(39, 29), QPoint(25, 10), QPoint(10, 20)})
        EXPECT_EQ(s.c.Pixels(p.x(), p.y()), changed) << p.x() << "," << p.y();
    EXPECT_EQ(s.c.Pixels(20, 20), kBack);
    // 30 pixels along top and bottom, 18 down each side without the corners: 96. A corner touched
    // twice would be back to the background and missing from the count.
    EXPECT_EQ(s.ink().count, 2 * 30 + 2 * 18);
    s.c.Rectangle(10, 10, 40, 30);
    // A polyline of lines: the joints are touched once.
    s.c.MoveTo(50, 50);
    // The last stretch is slanted, so the same pixels must be picked in both passes; one chosen
    // differently would be left behind as a stray.
    s.c.LineTo(90, 50);
    s.c.LineTo(90, 80);
    s.c.LineTo(60, 95);
    s.c.MoveTo(50, 50);
    s.c.LineTo(90, 50);
    s.c.LineTo(90, 80);
    s.c.LineTo(60, 95);
    // Looks at the whole sheet once, for the rectangle and the lines together.
    EXPECT_FALSE(s.ink().any());
}

// ---------------------------------------------------------------------------
// Text

TEST(Canvas, TextOutDrawsInsideTheCellFromItsTopLeft)
{
    for (const BrushStyle style : {BrushStyle::Clear, BrushStyle::Solid}) {
        Sheet s;
        s.c.Brush = {clRed, style};
        const Bytes t = sj("あAg");
        // The cell is measured with the font the text is drawn in; the checks below hold the ink
        // and the pen position against this size.
        const int x = 30, y = 20, w = s.c.TextWidth(t), h = s.c.TextHeight(t);
        s.c.TextOut(x, y, t);
        const Ink ink = s.ink();
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.left, x);
        EXPECT_GE(ink.top, y);
        EXPECT_LE(ink.right, x + w);
        EXPECT_LE(ink.bottom, y + h);
        // Drawing text moves the pen to the right edge of the cell and keeps it at the top, not at
        // the baseline.
        EXPECT_EQ(s.c.PenPos(), QPoint(x + w, y));
        // The cell's background: the brush colour with a solid brush, what was
        // there with a clear one. The cell's top-left corner holds no glyph.
        int brushPixels = 0;
        // Counts over the whole bitmap, not just the cell, so that with a clear brush a red pixel
        // anywhere fails the test.
        for (int yy = 0; yy < s.bmp.Height(); ++yy)
            for (int xx = 0; xx < s.bmp.Width(); ++xx)
                brushPixels += s.c.Pixels(xx, yy) == clRed;
        if (style == BrushStyle::Solid) {
            EXPECT_EQ(s.c.Pixels(x, y), clRed);
            EXPECT_EQ(s.c.Pixels(x + w - 1, y + h - 1), clRed);
            // With a solid brush the cell's background differs from the sheet and counts as ink,
            // so the ink box reaches the cell's edges instead of lying somewhere inside.
            EXPECT_EQ(ink.left, x);
            EXPECT_EQ(ink.right, x + w);
            EXPECT_EQ(ink.bottom, y + h);
        } else {
            EXPECT_EQ(s.c.Pixels(x, y), kBack);
            EXPECT_EQ(brushPixels, 0);
        }
    }
}

TEST(Canvas, EscapementMinus900WritesDownwardsFromTheTopLeft)
{
    Sheet s;
    s.c.Brush.Style = BrushStyle::Clear;
    const Bytes t = sj("あいう");
    // Measured before the turn. Once turned, the width runs downwards and the height runs to the
    // left of the start point.
    const int w = s.c.TextWidth(t), h = s.c.TextHeight(t);
    // Works on a copy and assigns it back, so name, size and colour stay those of the sheet.
    CanvasFont turned = s.c.Font;
    // Counted in tenths of a degree, anticlockwise when positive: -900 is a quarter turn
    // clockwise.
    turned.Escapement = -900;
    s.c.Font = turned;
    s.c.TextOut(100, 5, t);
    const Ink ink = s.ink();
    ASSERT_TRUE(ink.any());
    // Three full-width characters are about three times as long as they are thick, so more than
    // twice as tall as wide means they run downwards.
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
    // Turned clockwise about (100, 5): the cell lies below y and left of x.
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + w);
    EXPECT_LE(ink.right, 100);
    EXPECT_GE(ink.left, 100 - h);
    // The extent is the unturned one.
    EXPECT_EQ(s.c.TextWidth(t), w);
}

TEST(Canvas, TextMeasuresAtNinetySixDpiWithTheStandInFaces)
{
    Sheet s; // 36 points: a 48-pixel face
    const int wa = s.c.TextWidth(sj("a")), wA = s.c.TextWidth(sj("あ")), h = s.c.TextHeight(sj("あ"));
    EXPECT_GT(wA, wa);
    // 36 points at 96 dots per inch are 36 * 96 / 72 = 48 pixels, and a full-width character is
    // about as wide as its face is high. The range leaves four pixels either way for the face in
    // use.
    EXPECT_GE(wA, 44);
    EXPECT_LE(wA, 52);
    EXPECT_GE(h, 48);
    EXPECT_LE(h, 56);
    // Widths of full-width characters add up exactly, with no kerning or rounding between them.
    EXPECT_EQ(s.c.TextWidth(sj("ああ")), 2 * wA);
    EXPECT_EQ(s.c.TextWidth({}), 0);

    // The fixed-pitch face draws a half-width letter half as wide as a
    // full-width one: it is really drawn by its stand-in, IPAGothic.
    FontSpec fixed = s.c.Font;
    fixed.Name = sj("ＭＳ ゴシック");
    s.c.Font = fixed;
    EXPECT_EQ(2 * s.c.TextWidth(sj("a")), s.c.TextWidth(sj("あ")));
    // The requested name is kept.
    EXPECT_EQ(s.c.Font.Name, sj("ＭＳ ゴシック"));
    // The requested name comes first in the list and the substitute last, so an installed face of
    // that name is preferred. The leading @ does not hinder the lookup, and a name without a
    // substitute gives a list of one.
    EXPECT_EQ(toCanvasQFont(fixed).families().first(), QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(fontFamiliesFor(sj("@ＭＳ 明朝")).last(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(fontFamiliesFor(sj("Arial")).size(), 1);
}

// ---------------------------------------------------------------------------
// Copies between bitmaps

Bitmap pattern(int w, int h)
{
    // Red follows the column, green the row and blue their sum: (2, 1) gets red 80, green 30 and
    // blue 30, which is 0x1E1E50. Tests read their expected colours back from such a bitmap
    // instead of working them out again.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Canvas().setPixels(x, y, (x * 40) | ((y * 30) << 8) | (((x + y) * 10) << 16));
    return b;
}

TEST(Canvas, DrawAndCopyRectCopyExactPixels)
{
    const Bitmap src = pattern(6, 5);
    Bitmap dst(20, 20);
    Canvas& c = dst.Canvas();

    c.Draw(3, 4, src);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(c.Pixels(3 + x, 4 + y), src.Canvas().Pixels(x, y));
    // The first column right of the 6 x 5 picture drawn at (3, 4), and below it the first row
    // under it.
    EXPECT_EQ(c.Pixels(9, 4), clWhite);
    EXPECT_EQ(c.Pixels(3, 9), clWhite);

    // A part, one to one.
    c.CopyRect({10, 0, 13, 2}, src.Canvas(), {2, 1, 5, 3});
    // The 3 x 2 part lands on columns 10 to 12 and rows 0 to 1: source (2, 1) goes to (10, 0) and
    // source (4, 2) to (12, 1).
    EXPECT_EQ(c.Pixels(10, 0), src.Canvas().Pixels(2, 1));
    EXPECT_EQ(c.Pixels(12, 1), src.Canvas().Pixels(4, 2));
    EXPECT_EQ(c.Pixels(13, 0), clWhite);

    // Stretched twice each way: every source pixel becomes a 2 x 2 block.
    c.CopyRect({0, 10, 12, 20}, src.Canvas(), {0, 0, 6, 5});
    // Integer halving names the source pixel: columns 10 and 11 both come from column 5. Exact
    // equality also rules out smoothing between neighbours.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(c.Pixels(x, 10 + y), src.Canvas().Pixels(x / 2, y / 2)) << x << "," << y;

    Bitmap big(12, 10);
    big.Canvas().StretchDraw({0, 0, 12, 10}, src);
    EXPECT_EQ(big.Canvas().Pixels(11, 9), src.Canvas().Pixels(5, 4));
}

TEST(Canvas, CopyRectWithinOneCanvasMovesUpAndDownWithoutSmearing)
{
    // Both directions are needed: a row-by-row copy that works for one shift reads rows it has
    // already overwritten for the other.
    for (const int shift : {-3, 3}) {
        Bitmap b = pattern(8, 12);
        const Bitmap before = b; // shares until b is drawn on
        Canvas& c = b.Canvas();
        // Rows 3..11 to 0..8 (scrolling up), or rows 0..8 to 3..11.
        const int from = shift < 0 ? 3 : 0, to = from + shift;
        // Nine rows moved by three leave six rows that are both source and target. The untouched
        // copy made above supplies the expected colours.
        c.CopyRect({0, to, 8, to + 9}, c, {0, from, 8, from + 9});
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(c.Pixels(x, to + y), before.Canvas().Pixels(x, from + y)) << shift << ": " << x << "," << y;
    }
}

// ---------------------------------------------------------------------------
// Bitmaps: size and files

TEST(Bitmap, SetSizeKeepsTheTopLeftAndFillsNewAreaWithTheBrush)
{
    Bitmap b = pattern(4, 3);
    const Color corner = b.Canvas().Pixels(3, 2);
    // Set before the resize because the brush colours the added area: columns 4 and 5 and rows 3
    // and 4.
    b.Canvas().Brush.Color = 0x00FF00;
    b.setSize(6, 5);
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(b.Canvas().Pixels(3, 2), corner);
    EXPECT_EQ(b.Canvas().Pixels(5, 0), 0x00FF00);
    EXPECT_EQ(b.Canvas().Pixels(0, 4), 0x00FF00);
    b.setWidth(2);
    // Compares with a newly made pattern, since b itself has been resized twice by now.
    EXPECT_EQ(b.Canvas().Pixels(1, 2), pattern(4, 3).Canvas().Pixels(1, 2));
    // A height of zero empties the bitmap without an error, and its canvas can still be asked for
    // and drawn on.
    b.setHeight(0);
    EXPECT_TRUE(b.Empty());
    b.Canvas().FillRect({0, 0, 5, 5}); // nothing to draw on, no harm
    EXPECT_EQ(b.Canvas().Pixels(0, 0), -1);
}

TEST(Bitmap, AssignmentTakesThePictureAndKeepsTheCanvasState)
{
    Bitmap a(3, 3);
    a.Canvas().Brush.Color = clRed;
    int changes = 0;
    a.Canvas().OnChange = [&] { ++changes; };
    Bitmap b = pattern(5, 4);
    a = b;
    EXPECT_EQ(a.Width(), 5);
    EXPECT_EQ(a.Canvas().Brush.Color, clRed);
    // Replacing the picture counts as one change for the handler, just as the fill after it does.
    EXPECT_EQ(changes, 1);
    a.Canvas().FillRect({0, 0, 1, 1});
    EXPECT_EQ(changes, 2);
    EXPECT_NE(b.Canvas().Pixels(0, 0), clRed) << "drawing on the copy leaves the original";
    // Copy construction differs from assignment: the new bitmap takes over the brush but not the
    // handler, so drawing on it would not call back into a's owner.
    const Bitmap c = a;
    EXPECT_EQ(c.Canvas().Brush.Color, clRed);
    EXPECT_FALSE(c.Canvas().OnChange);
}

class BitmapFiles : public ::testing::Test {
protected:
    // Each test gets a directory of its own, removed together with the fixture.
    QTemporaryDir dir;
    // Gives the full path as UTF-8, the form in which the tests hand it to the loaders and back to
    // Qt.
    std::string path(const char* utf8Name) const
    {
        return (dir.path() + QLatin1Char('/') + QString::fromUtf8(utf8Name)).toStdString();
    }
};

TEST_F(BitmapFiles, BmpAndJpegLoadByTheirKind)
{
    ASSERT_TRUE(dir.isValid());
    const Bitmap src = pattern(7, 5);
    const std::string bmp = path("背景.bmp");
    // Qt writes the file, so the loader meets a picture that the bitmap class did not save itself.
    ASSERT_TRUE(src.image().save(QString::fromStdString(bmp), "BMP"));
    Bitmap b;
    b.LoadFromFile(bmp);
    ASSERT_EQ(b.Width(), 7);
    ASSERT_EQ(b.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(b.Canvas().Pixels(x, y), src.Canvas().Pixels(x, y));

    // JPEG is lossy: a flat colour comes back close.
    QImage flat(16, 8, QImage::Format_RGB32);
    // Quality 100 and one flat colour keep the loss small; the check reads a pixel in the middle
    // and allows four steps per channel.
    flat.fill(qRgb(200, 40, 90));
    const std::string jpg = path("絵.JPG");
    ASSERT_TRUE(flat.save(QString::fromStdString(jpg), "JPEG", 100));
    Bitmap j;
    ASSERT_EQ(loadPictureFile(j, jpg), PictureLoad::Loaded);
    ASSERT_EQ(j.Width(), 16);
    EXPECT_NEAR(qRed(j.image().pixel(8, 4)), 200, 4);
    EXPECT_NEAR(qBlue(j.image().pixel(8, 4)), 90, 4);

    // The kind comes from the last extension, and its spelling counts: wholly lower or wholly
    // upper case is taken, while Bmp, jpeg and a name without a dot are not.
    struct Kind {
        const char* name;
        PictureKind kind;
    } const kinds[] = {{"a.bmp", PictureKind::Bitmap}, {"a.BMP", PictureKind::Bitmap}, {"a.jpg", PictureKind::Jpeg},
                       {"a.JPG", PictureKind::Jpeg},   {"a.Bmp", PictureKind::None},   {"a.jpeg", PictureKind::None},
                       {"x.bmp.png", PictureKind::None}, {"bmp", PictureKind::None}};
    for (const Kind& k : kinds)
        EXPECT_EQ(pictureKindOf(k.name), k.kind) << k.name;
    // The file does not exist, yet no error is raised: the name alone settles that it is no
    // picture, and j keeps the one it has.
    EXPECT_EQ(loadPictureFile(j, path("a.png")), PictureLoad::NotAPicture);
    EXPECT_EQ(j.Width(), 16);
}

TEST_F(BitmapFiles, UnreadableFilesRaiseFileErrorAndKeepThePicture)
{
    Bitmap b = pattern(3, 3);
    // Caught by hand rather than with EXPECT_THROW because the message is examined: it holds the
    // file name in CP932, although the path went in as UTF-8.
    try {
        b.LoadFromFile(path("無い.bmp"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find(sj("無い.bmp")), std::string::npos);
        EXPECT_NE(m.find(sj("を開けません")), std::string::npos);
    }
    const std::string junk = path("junk.bmp");
    {
        // The inner block closes the file, and so flushes it, before the loaders open it.
        QFile f(QString::fromStdString(junk));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    EXPECT_THROW(b.LoadFromFile(junk), FileError);
    EXPECT_THROW(b.LoadJpegFromFile(junk), FileError);
    // Three failed loads later the old picture must be intact, so a loader may not clear the
    // bitmap before it has read the new one.
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Canvas().Pixels(2, 2), pattern(3, 3).Canvas().Pixels(2, 2));
}

// ---------------------------------------------------------------------------
// The image control

class ImageControl : public ::testing::Test {
protected:
    // Declared in the order of use: the application takes the scheduler and the dialogs, the form
    // takes the application. They are destroyed in reverse, so none outlives what it refers to.
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Image* img = nullptr;
    void SetUp() override
    {
        form.setBounds(0, 0, 200, 150);
        img = Control::create<Image>(&form, "Image1");
        img->setBounds(10, 10, 40, 30);
    }
    // Renders the widget as it would appear and converts it to RGB32, so a pixel compares directly
    // with qRgb.
    QImage shown() const { return img->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Sends the event straight to the image's widget with Shift held. The handlers have run by the
    // time it returns. button is the one that changed, held the ones still down afterwards.
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
    {
        QMouseEvent e(type, QPointF(at), img->widget()->mapToGlobal(QPointF(at)), button, held, Qt::ShiftModifier);
        QApplication::sendEvent(img->widget(), &e);
    }
};

TEST_F(ImageControl, ShowsItsBitmapOneToOneOrStretched)
{
    // The first canvas use makes a white bitmap of the control's size.
    Canvas& c = img->Canvas();
    EXPECT_EQ(img->Picture().Width(), 40);
    EXPECT_EQ(img->Picture().Height(), 30);
    EXPECT_EQ(c.Pixels(39, 29), clWhite);
    form.Show();
    c.Brush.Color = clRed;
    c.FillRect({0, 0, 20, 15});
    // Drawn pixels are asked onto the screen explicitly. The fill covers 20 x 15, so (19, 14) is
    // its last pixel and (20, 14) is white again.
    img->Repaint();
    QImage s = shown();
    EXPECT_EQ(s.pixel(19, 14), qRgb(255, 0, 0));
    EXPECT_EQ(s.pixel(20, 14), qRgb(255, 255, 255));

    // Stretched over the 40 x 30 control, each of the four pixels covers 20 x 15: (19, 14) still
    // belongs to the blue one and (20, 15) to the white one diagonally across.
    Bitmap small(2, 2);
    small.Canvas().setPixels(0, 0, 0xFF0000);
    img->Picture() = small;
    img->setStretch(true);
    s = shown();
    EXPECT_EQ(s.pixel(19, 14), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(20, 15), qRgb(255, 255, 255));
}

TEST_F(ImageControl, ReportsPressMoveClickAndReleaseInOrder)
{
    // All handlers append to one list, so the order between different events is tested along with
    // their contents.
    std::vector<std::string> got;
    auto name = [](MouseButton b) { return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M"; };
    img->OnMouseDown = [&](MouseButton b, MouseShift s, int x, int y) {
        got.push_back(std::string("down ") + name(b) + (s.shift ? "+shift " : " ") + std::to_string(x) + "," +
                      std::to_string(y));
    };
    img->OnMouseMove = [&](MouseShift s, int x, int y) {
        got.push_back(std::string("move ") + (s.left ? "dragging " : "") + std::to_string(x) + "," + std::to_string(y));
    };
    img->OnMouseUp = [&](MouseButton b, MouseShift, int x, int y) {
        got.push_back(std::string("up ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    img->OnClick = [&] { got.push_back("click"); };

    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {7, 8});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {7, 8});
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {9, 9});
    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {1, 2});
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {1, 2});
    // Released outside the control: no click.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {60, 6});
    // The click comes before the release that causes it, the right button makes no click, and a
    // release at x 60, beyond the 40-pixel control, is still reported.
    const std::vector<std::string> expect = {
        "down L+shift 5,6", "move dragging 7,8", "click", "up L 7,8", "move 9,9", "down R+shift 1,2", "up R 1,2",
        "down L+shift 5,6", "up L 60,6",
    };
    EXPECT_EQ(got, expect);
}

} // namespace
} // namespace mirelo::ui
