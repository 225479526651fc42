#pragma once
// The windows' colours and fonts in Qt's terms, for whatever draws them:
// the canvas and the controls.

#include "platform/values/font_and_colour.h"

#include <QColor>
#include <QFont>

namespace mirelo::ui {

QColor toQColor(Color c);
Color fromQColor(const QColor& c);

// The Qt font for a FontSpec at 96 DPI; the requested name is kept even when
// another installed font draws it.
QFont toQFont(const FontSpec& f);

// The red, green and blue a value is drawn in (red + 256 green + 65536
// blue): a plain colour as it is, a system colour from the platform's
// palette.
Color colourToRgb(Color c);

} // namespace mirelo::ui
