#pragma once
// The eight-person monitor's automatic order: the rows of members who are
// typing stand at the top, the idle ones below them, each group in the
// order it stood. Pure arithmetic over the rows' tops; what counts as idle
// is the edition's (its rows show different erase marks).

#include <array>
#include <functional>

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

} // namespace mirelo::lan
