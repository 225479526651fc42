#pragma once
// The bottom panel of the caption page: the partner's monitor part above
// the own input part, beside the three small buttons of the word-processor
// screen. How tall each part is follows from the input font and the row
// counts typed for them; where they stand, from how many people type at
// this PC.

#include <optional>

namespace mirelo::caption {

// Added to the panel's and the buttons' height, and the input part's top
// with one inputter, unless the layout is given another margin.
inline constexpr int kInputAreaMargin = 3;
// A margin is taken within 0..this: a margin from a settings file may be
// any int, and a negative one would make the buttons shorter than nothing.
inline constexpr int kMaxInputAreaMargin = 1000;
// The buttons' room at the left of the parts, on the smooth screen and on
// the word-processor screen (which shows "送" as well).
inline constexpr int kButtonRoomSmooth = 50;
inline constexpr int kButtonRoomWordProcessor = 75;
// Row counts beyond this are taken as this: no panel is taller than a
// screen, and the heights stay far from int's end whatever is typed.
inline constexpr int kMaxInputRows = 255;

// The height a font gives for a size: a size in points becomes minus its
// pixels at 96 DPI (rounded as the font layer rounds); a negative size is
// a pixel height already and stays as it is.
int fontHeightOf(int size);

// The pixels of one text row of the parts: the integer part of
// -96 * fontHeight / 72, plus 4.
int inputRowHeight(int fontHeight);

// The parts' widths in a display panel panelWidth wide: with one inputter
// the input part stands beside the buttons; otherwise it is as wide as the
// panel and the monitor part stands beside the buttons.
struct InputAreaWidths {
    int input = 0;
    std::optional<int> monitor;
};
InputAreaWidths inputAreaWidths(int inputterCount, bool wordProcessor, int panelWidth);

// How many type at this PC: 0 display only, 1 the input part alone, 2 the
// input part and the monitor part.
struct InputAreaLayout {
    int rowHeight = 0;
    // The margin in force (within 0..kMaxInputAreaMargin).
    int margin = 0;
    int inputHeight = 0;
    int monitorHeight = 0;
    // Unchanged in display-only use.
    std::optional<int> buttonHeight;
    bool panelShown = false;
    bool monitorShown = false;
    // The hidden key box that takes the display-only keys.
    bool keyBoxShown = false;
    // With inputters only (the panel is hidden otherwise).
    int panelHeight = 0;
    int inputTop = 0, inputLeft = 0, inputWidth = 0;
    // With two inputters only.
    int monitorWidth = 0;
};

// The layout for fontHeight (as fontHeightOf gives it), monitorRows and
// inputRows rows (below 0 taken as 0), inputterCount (anything but 1 and 2
// is display only), on the word-processor screen or the smooth one, with a
// display panel panelWidth wide; margin as kInputAreaMargin says.
InputAreaLayout layoutInputArea(int fontHeight, int monitorRows, int inputRows, int inputterCount,
                                bool wordProcessor, int panelWidth, int margin = kInputAreaMargin);

} // namespace mirelo::caption
