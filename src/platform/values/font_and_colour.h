#pragma once
// Colours and fonts as the windows hold them, apart from the controls so
// that the dialogs that choose them can name them too.

#include "platform/text/cp932.h"
#include "platform/values/system_colours.h"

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

// The largest font a file, a peer or a typed box may set: no screen needs
// more, and a caption row drawn far larger costs seconds and hundreds of
// megabytes for each line. A size of 1 to kMaxFontPoints points is taken as
// it is, a larger one is held at the most; a negative size (a pixel height)
// is held at the pixels of the most points, and 0 becomes 1 point.
inline constexpr int kMaxFontPoints = 400;
inline constexpr int boundedFontSize(int size)
{
    constexpr int mostPixels = (kMaxFontPoints * 96 + 36) / 72;
    if (size < 0)
        return size < -mostPixels ? -mostPixels : size;
    return size < 1 ? 1 : (size > kMaxFontPoints ? kMaxFontPoints : size);
}

} // namespace mirelo::ui
