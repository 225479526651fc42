// The result sheet's built-in background: the heading of a block's results
// with a blank for the block's number, over the table of four players with
// their name, bib number, disability class, age class and rank. The fields'
// default places stand in its blanks.
#include "display-edition/scoreboard/score_sheet_window.h"

#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

constexpr ui::Color kPaper = 0xF4FAFF; // a warm white (blue in the high byte)
constexpr ui::Color kInk = 0x503010;   // dark blue
constexpr ui::Color kHeadBand = 0xE8D8C0;

// Column edges of the table, and the rows' tops (header, then four players).
constexpr int kColumns[] = {16, 276, 392, 472, 552, 624};
constexpr int kHeaderTop = 118;
constexpr int kRowTops[] = {146, 221, 296, 373, 450};

void text(ui::Canvas& c, int x, int y, int points, const char* utf8)
{
    ui::FontSpec f;
    f.Size = points;
    f.Color = kInk;
    c.Font = f;
    c.Brush.Style = ui::BrushStyle::Clear;
    c.TextOut(x, y, sj(utf8));
}

void line(ui::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

ui::Bitmap TFtabletennis1::defaultBackdrop()
{
    ui::Bitmap b(640, 480);
    ui::Canvas& c = b.Canvas();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Brush.Color = kPaper;
    c.FillRect({0, 0, 640, 480});

    // The heading: "第 [block] ブロック　試合結果".
    text(c, 252, 34, 20, "第");
    c.Pen.Color = kInk;
    c.Pen.Width = 1;
    line(c, 286, 64, 364, 64);
    text(c, 372, 34, 20, "ブロック　試合結果");
    c.Pen.Width = 2;
    line(c, 16, 84, 624, 84);

    // The table's header band and its captions.
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Brush.Color = kHeadBand;
    c.FillRect({kColumns[0], kHeaderTop, kColumns[5], kRowTops[0]});
    const char* heads[] = {"選手名", "ゼッケンNo.", "障害区分", "年齢区分", "順位"};
    const int headLeft[] = {118, 294, 400, 480, 570};
    for (int i = 0; i < 5; ++i)
        text(c, headLeft[i], kHeaderTop + 6, 11, heads[i]);

    // The grid: the frame, the rows and the columns.
    c.Pen.Color = kInk;
    c.Pen.Width = 2;
    c.Brush.Style = ui::BrushStyle::Clear;
    c.Rectangle(kColumns[0], kHeaderTop, kColumns[5], kRowTops[4]);
    c.Pen.Width = 1;
    for (const int top : kRowTops)
        line(c, kColumns[0], top, kColumns[5], top);
    for (int i = 1; i < 5; ++i)
        line(c, kColumns[i], kHeaderTop, kColumns[i], kRowTops[4]);
    return b;
}

} // namespace mirelo::display
