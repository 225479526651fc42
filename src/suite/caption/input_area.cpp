#include "suite/caption/input_area.h"

#include <algorithm>
#include <limits>

namespace mirelo::caption {

int fontHeightOf(int size)
{
    if (size <= 0)
        return size;
    // Worked out wide: a size from a settings file may be any int.
    const long long px = (static_cast<long long>(size) * 96 + 36) / 72;
    return -static_cast<int>(std::min<long long>(px, std::numeric_limits<int>::max()));
}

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
                                bool wordProcessor, int panelWidth)
{
    InputAreaLayout l;
    const int r = inputRowHeight(fontHeight);
    const int m = std::clamp(monitorRows, 0, kMaxInputRows);
    const int n = std::clamp(inputRows, 0, kMaxInputRows);
    const int room = wordProcessor ? kButtonRoomWordProcessor : kButtonRoomSmooth;
    const InputAreaWidths widths = inputAreaWidths(inputterCount, wordProcessor, panelWidth);
    l.rowHeight = r;
    l.inputHeight = r * n;
    l.monitorHeight = r * m;
    if (inputterCount == 2) {
        l.buttonHeight = r * m + kInputAreaMargin;
        l.panelShown = l.monitorShown = true;
        l.panelHeight = r * (m + n) + kInputAreaMargin;
        l.inputTop = r * m + kInputAreaMargin;
        l.inputLeft = 0;
        l.inputWidth = widths.input;
        l.monitorWidth = *widths.monitor;
    } else if (inputterCount == 1) {
        l.buttonHeight = r * n + kInputAreaMargin;
        l.panelShown = true;
        l.panelHeight = r * n + kInputAreaMargin;
        l.inputTop = kInputAreaMargin;
        l.inputLeft = room;
        l.inputWidth = widths.input;
    } else {
        l.keyBoxShown = true;
    }
    return l;
}

} // namespace mirelo::caption
