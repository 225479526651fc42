// The page-mode renderer of the caption screen.
#include "suite/caption/page_mode.h"

#include <algorithm>

namespace mirelo::caption {

PagePlan pagePlan(int lineCount, int rows)
{
    PagePlan plan;
    if (rows < 1)
        return plan;
    const int n = std::max(0, lineCount);
    const int p = n % rows, k = p + 1;
    plan.lineOfRow.assign(static_cast<std::size_t>(rows), kNoLine);
    const auto put = [&](int row, int line) {
        if (row < rows && line >= 0 && line < n)
            plan.lineOfRow[static_cast<std::size_t>(row)] = line;
    };
    for (int j = 0; j <= k; ++j)
        put(j, n - k + j);
    for (int r = p + 2; r < rows; ++r)
        put(r, n - k - rows + r);
    plan.ruleRow = k;
    return plan;
}

void drawPageMode(ui::Bitmap& target, const std::function<std::string(int)>& lineText, int lineCount,
                  int rows, int spacing, const RowStyle& style)
{
    const PagePlan plan = pagePlan(lineCount, rows);
    if (plan.ruleRow == kNoLine)
        return;
    ui::Canvas& c = target.Canvas();
    const ui::CanvasFont ownFont = c.Font;
    const ui::CanvasPen ownPen = c.Pen;
    c.Font = ui::CanvasFont(style.font);

    const auto row = [&](int r) {
        const int line = plan.lineOfRow[static_cast<std::size_t>(r)];
        const std::string text = line == kNoLine ? std::string() : lineText(line);
        const int y = r * spacing;
        drawOutlinedLine(c, kRowLeft, y, text, style.outline, style.font.Color, false);
        if (!text.empty())
            c.TextOut(kRowLeft, y, text);
    };
    // The newest lines and the empty row under them, then the rule along
    // its top, then what the previous pass left: a tall font's rows overlap,
    // and each covers the one drawn before it.
    int r = 0;
    for (; r < rows && r <= plan.ruleRow; ++r)
        row(r);
    c.Pen.Color = style.font.Color;
    c.Pen.Width = style.font.Size / 8;
    c.Pen.Mode = ui::PenMode::Copy;
    c.MoveTo(kRowLeft, plan.ruleRow * spacing);
    c.LineTo(target.Width() - kRowLeft, plan.ruleRow * spacing);
    for (; r < rows; ++r)
        row(r);

    c.Font = ownFont;
    c.Pen = ownPen;
}

} // namespace mirelo::caption
