#pragma once
// Colour values as the windows, the settings files and the batches carry
// them: a signed number that is either red + 256 green + 65536 blue, or, when
// negative, the system colour of an index of the Windows table (button face,
// window, window text, ...). Files of the display edition write a system
// colour as -16777216 + index; those of the input edition as
// -2147483648 + index. Both are read, a value keeps the form it came in,
// and only drawing turns it into red, green and blue (colourToRgb, with
// the canvas, which knows the palette). No Qt here: the settings readers
// of every edition use it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelo::ui {

using Color = int;

// The indexes of the Windows system colour table.
enum class SystemColourIndex : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkSpace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    Unnamed25 = 25,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHilight = 29,
    MenuBar = 30,
};
inline constexpr int kSystemColourCount = 31;

// How a system colour is written.
enum class SystemColourForm {
    ClassLibrary, // -16777216 + index (0xFF000000 | index): the display edition's files
    Windows,      // -2147483648 + index (0x80000000 | index): the input edition's files
};

inline constexpr std::int64_t kClassLibrarySystemBase = -16777216;
inline constexpr std::int64_t kWindowsSystemBase = -2147483647LL - 1;

constexpr Color systemColour(SystemColourIndex index, SystemColourForm form = SystemColourForm::ClassLibrary)
{
    const std::int64_t base = form == SystemColourForm::ClassLibrary ? kClassLibrarySystemBase : kWindowsSystemBase;
    return static_cast<Color>(base + static_cast<int>(index));
}

struct SystemColourRef {
    SystemColourIndex index;
    SystemColourForm form;
};

// The system colour a value names; nothing for a plain colour (and for a
// negative number of neither form, which is drawn from its low bytes as
// before).
constexpr std::optional<SystemColourRef> systemColourOf(Color c)
{
    const std::int64_t v = c;
    if (v >= kClassLibrarySystemBase && v < kClassLibrarySystemBase + kSystemColourCount)
        return SystemColourRef{static_cast<SystemColourIndex>(v - kClassLibrarySystemBase),
                               SystemColourForm::ClassLibrary};
    if (v >= kWindowsSystemBase && v < kWindowsSystemBase + kSystemColourCount)
        return SystemColourRef{static_cast<SystemColourIndex>(v - kWindowsSystemBase), SystemColourForm::Windows};
    return std::nullopt;
}

constexpr bool isSystemColour(Color c) { return systemColourOf(c).has_value(); }

struct SystemColourEntry {
    SystemColourIndex index;
    std::string_view name; // the class library's name ("clBtnFace")
    Color fixed;           // red + 256 green + 65536 blue where the platform's palette has no match
};

constexpr Color rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The whole table, in index order. The fixed values are the usual ones of a
// light desktop; drawing takes the platform's palette instead where it has
// a role of the same meaning.
inline constexpr std::array<SystemColourEntry, kSystemColourCount> kSystemColours{{
    {SystemColourIndex::ScrollBar, "clScrollBar", rgb(200, 200, 200)},
    {SystemColourIndex::Background, "clBackground", rgb(0, 0, 0)},
    {SystemColourIndex::ActiveCaption, "clActiveCaption", rgb(153, 180, 209)},
    {SystemColourIndex::InactiveCaption, "clInactiveCaption", rgb(191, 205, 219)},
    {SystemColourIndex::Menu, "clMenu", rgb(240, 240, 240)},
    {SystemColourIndex::Window, "clWindow", rgb(255, 255, 255)},
    {SystemColourIndex::WindowFrame, "clWindowFrame", rgb(100, 100, 100)},
    {SystemColourIndex::MenuText, "clMenuText", rgb(0, 0, 0)},
    {SystemColourIndex::WindowText, "clWindowText", rgb(0, 0, 0)},
    {SystemColourIndex::CaptionText, "clCaptionText", rgb(0, 0, 0)},
    {SystemColourIndex::ActiveBorder, "clActiveBorder", rgb(180, 180, 180)},
    {SystemColourIndex::InactiveBorder, "clInactiveBorder", rgb(244, 247, 252)},
    {SystemColourIndex::AppWorkSpace, "clAppWorkSpace", rgb(171, 171, 171)},
    {SystemColourIndex::Highlight, "clHighlight", rgb(0, 120, 215)},
    {SystemColourIndex::HighlightText, "clHighlightText", rgb(255, 255, 255)},
    {SystemColourIndex::BtnFace, "clBtnFace", rgb(240, 240, 240)},
    {SystemColourIndex::BtnShadow, "clBtnShadow", rgb(160, 160, 160)},
    {SystemColourIndex::GrayText, "clGrayText", rgb(109, 109, 109)},
    {SystemColourIndex::BtnText, "clBtnText", rgb(0, 0, 0)},
    {SystemColourIndex::InactiveCaptionText, "clInactiveCaptionText", rgb(0, 0, 0)},
    {SystemColourIndex::BtnHighlight, "clBtnHighlight", rgb(255, 255, 255)},
    {SystemColourIndex::DkShadow3D, "cl3DDkShadow", rgb(105, 105, 105)},
    {SystemColourIndex::Light3D, "cl3DLight", rgb(227, 227, 227)},
    {SystemColourIndex::InfoText, "clInfoText", rgb(0, 0, 0)},
    {SystemColourIndex::InfoBk, "clInfoBk", rgb(255, 255, 225)},
    {SystemColourIndex::Unnamed25, "", rgb(0, 0, 0)},
    {SystemColourIndex::HotLight, "clHotLight", rgb(0, 102, 204)},
    {SystemColourIndex::GradientActiveCaption, "clGradientActiveCaption", rgb(185, 209, 234)},
    {SystemColourIndex::GradientInactiveCaption, "clGradientInactiveCaption", rgb(215, 228, 242)},
    {SystemColourIndex::MenuHilight, "clMenuHighlight", rgb(0, 120, 215)},
    {SystemColourIndex::MenuBar, "clMenuBar", rgb(240, 240, 240)},
}};

constexpr const SystemColourEntry& systemColourEntry(SystemColourIndex index)
{
    return kSystemColours[static_cast<std::size_t>(index)];
}

// The value of a system colour named as the class library names it
// ("clBtnFace"), in the display edition's form; nothing for another name.
constexpr std::optional<Color> systemColourNamed(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    for (const SystemColourEntry& e : kSystemColours)
        if (e.name == name)
            return systemColour(e.index);
    return std::nullopt;
}

// The system colours the windows start with.
inline constexpr Color clBtnFace = systemColour(SystemColourIndex::BtnFace);
inline constexpr Color clWindowText = systemColour(SystemColourIndex::WindowText);
inline constexpr Color clWindow = systemColour(SystemColourIndex::Window);

} // namespace mirelo::ui
