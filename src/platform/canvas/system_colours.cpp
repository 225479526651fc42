/*
 * Turns a colour value into the red, green and blue it is drawn in. colourToRgb separates plain
 * colours from system ones, has a system colour's index mapped to a palette group and role, and
 * reads that from the application's palette. Where no role fits or no GUI application runs, the
 * system colour table's fixed value answers instead. The result is not kept here, so each call
 * asks the palette afresh.
 */
#include "platform/canvas/qt_values.h"

#include "platform/values/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace mirelo::ui {

namespace {

struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role that means the same as a system colour; nothing where
// the palette has none, and the table's fixed value is drawn.
std::optional<PaletteRole> paletteRoleOf(SystemColourIndex index)
{
    using I = SystemColourIndex;
    constexpr QPalette::ColorGroup active = QPalette::Active;
    switch (index) {
    case I::ActiveCaption:
    case I::Highlight:
    case I::MenuHilight:
        return PaletteRole{active, QPalette::Highlight};
    case I::CaptionText:
    case I::HighlightText:
        return PaletteRole{active, QPalette::HighlightedText};
    case I::Menu:
    case I::MenuBar:
        return PaletteRole{active, QPalette::Window};
    case I::Window:
        return PaletteRole{active, QPalette::Base};
    case I::MenuText:
        return PaletteRole{active, QPalette::WindowText};
    case I::WindowText:
        return PaletteRole{active, QPalette::Text};
    case I::AppWorkSpace:
        return PaletteRole{active, QPalette::Mid};
    case I::BtnFace:
        return PaletteRole{active, QPalette::Button};
    case I::BtnShadow:
        return PaletteRole{active, QPalette::Dark};
    // The one case outside the active group: greyed text is the ordinary text role as the disabled
    // group colours it.
    case I::GrayText:
        return PaletteRole{QPalette::Disabled, QPalette::Text};
    case I::BtnText:
        return PaletteRole{active, QPalette::ButtonText};
    case I::BtnHighlight:
        return PaletteRole{active, QPalette::Light};
    case I::DkShadow3D:
        return PaletteRole{active, QPalette::Shadow};
    case I::Light3D:
        return PaletteRole{active, QPalette::Midlight};
    case I::InfoText:
        return PaletteRole{active, QPalette::ToolTipText};
    case I::InfoBk:
        return PaletteRole{active, QPalette::ToolTipBase};
    case I::HotLight:
        return PaletteRole{active, QPalette::Link};
    // Named one by one without a default, so a compiler that warns about unhandled enumerators
    // points here when an index is added.
    case I::ScrollBar:
    case I::Background:
    case I::InactiveCaption:
    case I::WindowFrame:
    case I::ActiveBorder:
    case I::InactiveBorder:
    case I::InactiveCaptionText:
    case I::Unnamed25:
    case I::GradientActiveCaption:
    case I::GradientInactiveCaption:
        break;
    }
    return std::nullopt;
}

} // namespace

Color colourToRgb(Color c)
{
    const std::optional<SystemColourRef> system = systemColourOf(c);
    // Only the low 24 bits pass; anything above the blue byte is dropped.
    if (!system)
        return c & 0xFFFFFF;
    const std::optional<PaletteRole> role = paletteRoleOf(system->index);
    // Without a GUI application there is no palette to ask.
    if (role && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QColor q = QGuiApplication::palette().color(role->group, role->role);
        // Red goes lowest and alpha is left out: red 255, green 128, blue 0 gives 255 + 128 * 256
        // = 33023.
        return q.red() | (q.green() << 8) | (q.blue() << 16);
    }
    return systemColourEntry(system->index).fixed;
}

} // namespace mirelo::ui
