#pragma once
// The eight-person monitor's automatic order: the rows of members who are
// typing stand at the top, the idle ones below them, each group in the
// order it stood. Pure arithmetic over the rows' tops. And the swap of two
// rows by two clicks, over a window's rows through a small view.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace mirelo::lan {

inline constexpr int kMonitorRowCount = 8;
using MonitorTops = std::array<int, kMonitorRowCount>;

// placeTops: the tops of places 1 to 8 from the top; rowTops: where row k
// (0-based) stands now; idle(k): row k's text counts as idle. The tops the
// rows move to, the places taken from the top. A row standing at no
// place's top keeps its top.
MonitorTops ReorderMonitorRows(const MonitorTops& placeTops, const MonitorTops& rowTops,
                               const std::function<bool(int row)>& idle);

// A row's text changed: whether the order is due again. A row that stood
// idle starts typing, whatever its new text; a typing row whose text is now
// idle stops. wasIdle follows.
inline bool MonitorRowTurns(bool& wasIdle, bool textIdle)
{
    if (wasIdle) {
        wasIdle = false;
        return true;
    }
    if (textIdle) {
        wasIdle = true;
        return true;
    }
    return false;
}

// Whether a row's text counts as idle for the automatic order: nothing,
// the input edition's erase mark, "$改行$" or one blank (CP932).
bool MonitorRowTextIdle(std::string_view text);

// The rows as a window has them (cells, and buttons where it has them).
class MonitorSwapView {
public:
    virtual ~MonitorSwapView() = default;
    // The row (0-based) a first click picked, waiting for the second.
    virtual std::optional<int> pickedRow() const = 0;
    virtual void setPickedRow(std::optional<int> row) = 0;
    // Where the row's controls stand now.
    virtual int rowTop(int row) const = 0;
    virtual void hideRow(int row) = 0;
    virtual void showRow(int row) = 0;
    virtual void moveRow(int row, int top) = 0;
};

// A row pressed for a swap: with no row picked it is picked (hidden, its
// top noted); with one picked, the picked row goes to this row's noted top
// and this row to the picked one's, the two noted tops are exchanged and
// no row is picked any more.
void PressMonitorRow(int row, MonitorTops& noted, MonitorSwapView& view);
// The picked row to the noted top of row, and shown; nothing while no row
// is picked.
void PlacePickedMonitorRow(int row, const MonitorTops& noted, MonitorSwapView& view);

} // namespace mirelo::lan
