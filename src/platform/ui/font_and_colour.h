#pragma once
// Colours and fonts as the windows hold them, apart from the controls so
// that the dialogs that choose them can name them too.

#include "platform/text/cp932.h"
#include "platform/ui/system_colours.h"

namespace mirelo::ui {

using Bytes = std::string;

// Windows colour numbers: red + 256 green + 65536 blue, or a system colour
// (system_colours.h).
constexpr Color clBlack = 0x000000;
constexpr Color clRed = 0x0000FF;
constexpr Color clWhite = 0xFFFFFF;

struct FontSpec {
    Bytes Name = text::sj("ＭＳ Ｐゴシック");
    int Size = 9; // points
    ui::Color Color = clWindowText; // qualified: the member's name hides the type
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

} // namespace mirelo::ui
