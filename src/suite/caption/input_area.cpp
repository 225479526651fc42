/*
 * Computes the input panel's sizes and positions as plain numbers, without touching a window.
 * layoutInputArea takes the signed height fontHeightOf gives, gets its row height from
 * inputRowHeight and its widths from inputAreaWidths, and lets the inputter count decide which
 * fields are filled.
 */
#include "suite/caption/input_area.h"

#include <algorithm>
#include <limits>

namespace mirelo::caption {

// The 36 is half the divisor, so the quotient rounds to nearest: 12 points give 1188 / 72 = 16,
// returned as -16.
int fontHeightOf(int size)
{
    if (size <= 0)
        return size;
    // Worked out wide: a size from a settings file may be any int.
    const long long px = (static_cast<long long>(size) * 96 + 36) / 72;
    return -static_cast<int>(std::min<long long>(px, std::numeric_limits<int>::max()));
}

// A height of -16 gives 1536 / 72 = 21, plus 4, so 25 pixels.
int inputRowHeight(int fontHeight)
{
    // Integer division truncates towards zero, as the integer part does.
    return static_cast<int>(-96LL * fontHeight / 72) + 4;
}

InputAreaWidths inputAreaWidths(int inputterCount, bool wordProcessor, int panelWidth)
{
    const int room = wordProcessor ? kButtonRoomWordProcessor : kButtonRoomSmooth;
    if (inputterCount == 1)
        return InputAreaWidths{panelWidth - room, std::nullopt};
    return InputAreaWidths{panelWidth, panelWidth - room};
}

InputAreaLayout layoutInputArea(int fontHeight, int monitorRows, int inputRows, int inputterCount,
                                bool wordProcessor, int panelWidth, int margin)
{
    InputAreaLayout l;
    const int r = inputRowHeight(fontHeight);
    const int m = std::clamp(monitorRows, 0, kMaxInputRows);
    const int n = std::clamp(inputRows, 0, kMaxInputRows);
    const int gap = std::clamp(margin, 0, kMaxInputAreaMargin);
    const int room = wordProcessor ? kButtonRoomWordProcessor : kButtonRoomSmooth;
    const InputAreaWidths widths = inputAreaWidths(inputterCount, wordProcessor, panelWidth);
    l.rowHeight = r;
    l.margin = gap;
    l.inputHeight = r * n;
    l.monitorHeight = r * m;
    // With 25-pixel rows, 2 monitor rows, 3 input rows and margin 3, the input part starts at 53
    // and the panel is 128 high.
    if (inputterCount == 2) {
        l.buttonHeight = r * m + gap;
        l.panelShown = l.monitorShown = true;
        l.panelHeight = r * (m + n) + gap;
        l.inputTop = r * m + gap;
        l.inputLeft = 0;
        l.inputWidth = widths.input;
        // Holds a value here: inputAreaWidths leaves monitor empty for one inputter only.
        l.monitorWidth = *widths.monitor;
    } else if (inputterCount == 1) {
        l.buttonHeight = r * n + gap;
        l.panelShown = true;
        l.panelHeight = r * n + gap;
        l.inputTop = gap;
        l.inputLeft = room;
        l.inputWidth = widths.input;
    } else {
        l.keyBoxShown = true;
    }
    return l;
}

} // namespace mirelo::caption
