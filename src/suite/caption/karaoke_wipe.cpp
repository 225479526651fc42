/*
 * Works out which part of a caption screen counts as sung, paints it over the drawn text, and
 * moves the karaoke line and columns. karaokeWipe settles the row, which may change the caller's
 * karaokeLine, and returns plain rectangles; paintKaraokeWipe then merges them onto the bitmap, so
 * the text must already be there. The remaining functions are pure arithmetic on line numbers and
 * slider positions.
 */
#include "suite/caption/karaoke_wipe.h"

#include "suite/caption/tagged_rows.h"

#include <algorithm>

namespace mirelo::caption {

namespace {

// Row arithmetic in 64 bits: rows and spacing come from typed edits.
int clampToInt(long long v)
{
    // Clamped before the cast, so a huge product cannot wrap to the opposite sign.
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
}

} // namespace

KaraokeWipe karaokeWipe(int& karaokeLine, int shownLine, int displayRows, int spacing, int offset, int width,
                        int position)
{
    const int k = karaokeRow(karaokeLine, shownLine, displayRows);
    // Row 2 at spacing 40 and offset 10 has its top at 70, and its line rectangle ends at 110.
    const long long top = static_cast<long long>(k) * spacing - offset;
    KaraokeWipe w;
    if (k >= 0) {
        w.rowsAbove = true;
        w.above = ui::Rect{0, 0, width, clampToInt(top)};
    }
    const long long share = static_cast<long long>(width) * std::clamp(position, 0, 100) / 100;
    w.line = ui::Rect{0, clampToInt(top), clampToInt(share), clampToInt(top + spacing)};
    return w;
}

void paintKaraokeWipe(ui::Bitmap& target, const KaraokeWipe& wipe, ui::Color lineColour, ui::Color background)
{
    ui::Canvas& c = target.Canvas();
    c.Brush.Color = lineColour;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Pen.Color = lineColour;
    c.Pen.Mode = ui::PenMode::Merge;
    // A wider pen would reach past the rectangle's edges.
    const int penWidth = c.Pen.Width;
    c.Pen.Width = 1;
    auto paint = [&c](const ui::Rect& r) {
        // Row 0 scrolled up by 10 gives `above` a bottom of -10, which is skipped here.
        if (r.Width() > 0 && r.Height() > 0)
            c.Rectangle(r);
    };
    if (wipe.rowsAbove)
        paint(wipe.above);
    paint(wipe.line);
    c.Brush.Color = background;
    c.Pen.Color = background;
    c.Pen.Mode = ui::PenMode::Copy;
    c.Pen.Width = penWidth;
}

int karaokeLineAtSliderEnd(int karaokeLine, int shownLine)
{
    return karaokeLine >= shownLine ? shownLine : karaokeLine + 1;
}

int karaokeLineAfterNextStep(int karaokeLine, int shownLine)
{
    // With shownLine 7, 7 goes to 8 and 8 back to 7; karaokeLineAtSliderEnd keeps 7 at 7.
    return karaokeLine > shownLine ? shownLine : karaokeLine + 1;
}

int karaokeLineBack(int karaokeLine, int topLine) { return karaokeLine < topLine ? topLine : karaokeLine - 1; }

int charKaraokeColumns(int position, int maximum)
{
    if (maximum <= 0)
        return 0;
    return clampToInt(static_cast<long long>(position) * maximum / 100);
}

int charKaraokeColumnStep(int columns, int maximum)
{
    if (maximum <= 0)
        return 0;
    // Truncates: one column of 30 moves the slider by 3.
    return clampToInt(static_cast<long long>(columns) * 100 / maximum);
}

} // namespace mirelo::caption
