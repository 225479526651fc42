#include "platform/canvas/qt_values.h"

#include "platform/canvas/canvas.h"

#include <algorithm>
#include <limits>

namespace mirelo::ui {

QColor toQColor(Color c)
{
    const Color rgb = colourToRgb(c);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Color fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QFont toQFont(const FontSpec& f)
{
    QFont q(text::toQString(f.Name));
    // The requested face first, then the installed faces that stand in for it.
    q.setFamilies(fontFamiliesFor(f.Name));
    // Points at a fixed 96 DPI whatever the screen says, so text measures the
    // same on every display and offscreen. A negative size is a pixel height,
    // as in the class library. Worked out wide: a size a settings file
    // brings may be any int, and must not wrap round to a tiny one.
    const long long size = f.Size;
    const long long px = size >= 0 ? (size * 96 + 36) / 72 : -size;
    q.setPixelSize(static_cast<int>(std::clamp<long long>(px, 1, std::numeric_limits<int>::max())));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    return q;
}

} // namespace mirelo::ui
