#include "suite/caption/page_mode.h"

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

constexpr int N = kNoLine;
constexpr ui::Color kBlue = 0xFF0000;

TEST(PagePlan, NewLinesFromTheTopThenAnEmptyRuledRowThenThePreviousPass)
{
    const struct {
        int lines, rows;
        std::vector<int> lineOfRow;
        int ruleRow;
    } cases[] = {
        {14, 6, {11, 12, 13, N, 9, 10}, 3},
        {12, 6, {11, N, 7, 8, 9, 10}, 1},
        {17, 6, {11, 12, 13, 14, 15, 16}, 6}, // the rule along the bottom of row 5
        {18, 6, {17, N, 13, 14, 15, 16}, 1},
        // A short buffer: rows whose line lies before the first stay empty.
        {2, 6, {N, 0, 1, N, N, N}, 3},
        {0, 6, {N, N, N, N, N, N}, 1},
        {5, 1, {4}, 1},
        // No page at all when static display left fewer than one row.
        {14, 0, {}, N},
        {14, -3, {}, N},
    };
    for (const auto& c : cases) {
        const PagePlan plan = pagePlan(c.lines, c.rows);
        EXPECT_EQ(plan.lineOfRow, c.lineOfRow) << c.lines << " on " << c.rows;
        EXPECT_EQ(plan.ruleRow, c.ruleRow) << c.lines << " on " << c.rows;
    }
}

ui::FontSpec lineFont(int points)
{
    ui::FontSpec f;
    f.Size = points;
    f.Color = kBlue;
    return f;
}

// Line n is n + 1 squares long, so a row's width tells which line it holds.
std::string lineOf(int n)
{
    std::string s;
    for (int i = 0; i <= n; ++i)
        s += sj("■");
    return s;
}

TEST(PageMode, EachRowShowsTheLineThePlanPutsThereAndOnlyLinesInsideTheBufferAreRead)
{
    constexpr int kSpacing = 30;
    for (const int lines : {12, 14, 17}) {
        ui::Bitmap b(400, 7 * kSpacing);
        b.Canvas().Font = lineFont(12);
        const int square = b.Canvas().TextWidth(sj("■"));
        b.Canvas().Font = ui::FontSpec{};
        fillFrame(b, ui::clWhite);
        std::vector<int> asked;
        drawPageMode(
            b, [&](int n) { asked.push_back(n); return lineOf(n); }, lines, 6, kSpacing,
            RowStyle{lineFont(12), Outline{}});
        const PagePlan plan = pagePlan(lines, 6);
        for (int row = 0; row < 6; ++row) {
            // The band of the row, clear of a rule along its top.
            const ui::Rect ink = inkBox(b, 0, row * kSpacing + 2, b.Width(), (row + 1) * kSpacing - 2);
            const int line = plan.lineOfRow[static_cast<std::size_t>(row)];
            if (line == kNoLine) {
                EXPECT_EQ(ink.Width(), 0) << lines << " lines, row " << row;
                continue;
            }
            EXPECT_GE(ink.Left, kRowLeft) << lines << " lines, row " << row;
            EXPECT_NEAR(ink.Right, kRowLeft + (line + 1) * square, square / 2)
                << lines << " lines, row " << row << " should hold line " << line;
        }
        for (const int n : asked) {
            EXPECT_GE(n, 0);
            EXPECT_LT(n, lines);
        }
        EXPECT_TRUE(b.Canvas().Font == ui::CanvasFont(ui::FontSpec{})) << "the canvas's own font again";
    }
}

TEST(PageMode, TheRuleLiesAlongTheTopOfTheEmptyRowAsWideAsAnEighthOfThePointSize)
{
    // Empty lines, so only the rule draws; 14 lines on 6 rows put it on row 3.
    const struct {
        int points, thickness;
    } cases[] = {{36, 4}, {16, 2}, {12, 1}, {7, 1}}; // 7 / 8 = 0 draws as 1
    constexpr int kSpacing = 60;
    for (const auto& c : cases) {
        ui::Bitmap b(300, 400);
        fillFrame(b, ui::clWhite);
        const ui::CanvasPen pen = b.Canvas().Pen;
        drawPageMode(b, [](int) { return std::string(); }, 14, 6, kSpacing, RowStyle{lineFont(c.points), Outline{}});
        const int y = 3 * kSpacing;
        EXPECT_EQ(pixelsOf(b, kBlue, 150, 0, 151, b.Height()), c.thickness) << c.points;
        EXPECT_EQ(pixelsOf(b, kBlue, 150, y - c.thickness, 151, y + c.thickness), c.thickness) << c.points;
        EXPECT_EQ(b.Canvas().Pixels(150, y), kBlue) << c.points;
        // From x = 10 to the width - 10 (a wide pen's round ends reach a
        // little further), nothing at the very edges.
        EXPECT_EQ(b.Canvas().Pixels(kRowLeft + 2, y), kBlue);
        EXPECT_EQ(b.Canvas().Pixels(b.Width() - kRowLeft - 3, y), kBlue);
        EXPECT_EQ(inkIn(b, 0, 0, 5, b.Height()) + inkIn(b, b.Width() - 5, 0, b.Width(), b.Height()), 0);
        EXPECT_TRUE(b.Canvas().Pen == pen) << "the canvas's own pen again";
    }
}

TEST(PageMode, OutlinedRowsStandInTheirEdge)
{
    ui::Bitmap b(300, 200);
    fillFrame(b, ui::clWhite);
    drawPageMode(b, [](int) { return sj("■"); }, 1, 3, 60, RowStyle{lineFont(24), Outline{true, 2, ui::clRed}});
    // One line: row 0 is empty (line -1), row 1 holds line 0, the rule on row 2.
    EXPECT_EQ(inkIn(b, 0, 0, 300, 58), 0);
    const ui::Rect row = inkBox(b, 0, 60, 300, 118);
    EXPECT_EQ(b.Canvas().Pixels(row.Left, (row.Top + row.Bottom) / 2), ui::clRed);
    EXPECT_EQ(b.Canvas().Pixels(row.Left + 6, (row.Top + row.Bottom) / 2), kBlue);
    EXPECT_TRUE(b.Canvas().Brush.Style == ui::BrushStyle::Clear);
}

TEST(PageMode, FewerThanOneRowDrawsNothingButWhatTheCallerFilled)
{
    for (const int rows : {0, -1}) {
        ui::Bitmap b(100, 100);
        fillFrame(b, ui::clWhite);
        const QImage before = b.image().copy();
        bool asked = false;
        drawPageMode(b, [&](int) { asked = true; return sj("■"); }, 14, rows, 60,
                     RowStyle{lineFont(36), Outline{true, 2, ui::clRed}});
        EXPECT_TRUE(b.image() == before) << rows;
        EXPECT_FALSE(asked);
    }
}

} // namespace
} // namespace mirelo::caption
