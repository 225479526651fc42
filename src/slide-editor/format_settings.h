#pragma once
// The format settings file (".sh1") beyond the slide defaults block it
// shares with the display edition: the eight format symbols (1411 to 1426),
// the line-continuation direction (1501) and the easy settings' choices
// (1901 to 1905). Pure over the values the window reads of its controls.

#include "suite/slides/slide_defaults_file.h"

#include <array>
#include <cstddef>
#include <string>

namespace mirelo::slide_editor {

// The easy settings' five groups, in the file's order.
enum class EasyGroup : std::size_t { Resolution, CaptionType, TextSize, Background, TextColour };
inline constexpr std::size_t kEasyGroupCount = 5;
// How many choices each group has.
inline constexpr std::array<int, kEasyGroupCount> kEasyChoiceCounts{4, 4, 3, 4, 4};

// What the editor's own keys carry.
struct EditorFormat {
    std::array<std::string, 8> symbolColours; // the captions of Label120 .. Label127
    std::array<std::string, 8> symbolSizes;   // Edit50, Edit51, Edit59 .. Edit64
    bool horizontalContinuation = true;
    // The first checked choice of each group, from 1; 0 when none is.
    std::array<int, kEasyGroupCount> choices{};
};

// The lines the editor adds to the defaults block: the checked choices and
// the two closing sections (the symbols; the direction).
slides::FormatSettingsExtras formatSettingsExtras(const EditorFormat& format);

// One of the editor's keys read, as it is to be applied at once.
struct FormatKey {
    enum class Kind { None, SymbolColour, SymbolSize, Direction, Choice };
    Kind kind = Kind::None;
    std::size_t index = 0; // the symbol (0 .. 7) or the group
    std::string text;      // the caption or size text
    int number = 0;        // the colour, or the choice (from 1)
    bool horizontal = true;
};
// The key's effect; None for a number the editor does not know and for a
// choice out of its group's range. A colour or a choice that is no integer
// raises text::ConvertError.
FormatKey readFormatKey(int number, const std::string& value);

} // namespace mirelo::slide_editor
