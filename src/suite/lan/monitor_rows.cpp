/*
 * Computes where the monitor's rows go, either all at once by who is typing or two at a time by
 * clicks. The reorder only returns new tops and leaves moving the controls to the caller. The swap
 * keeps its state between two calls: the picked row lives in the view and the tops in the caller's
 * noted array, so both must survive from the first press to the second.
 */
#include "suite/lan/monitor_rows.h"

#include "suite/lan/monitor_texts.h"
#include "platform/text/cp932.h"

#include <vector>

namespace mirelo::lan {

MonitorTops ReorderMonitorRows(const MonitorTops& placeTops, const MonitorTops& rowTops,
                               const std::function<bool(int row)>& idle)
{
    MonitorTops moved = rowTops;
    // The rows as they stand from the top, typing and idle apart.
    std::vector<int> typing, resting;
    for (int p = 0; p < kMonitorRowCount; ++p)
        for (int r = 0; r < kMonitorRowCount; ++r)
            if (rowTops[static_cast<std::size_t>(r)] == placeTops[static_cast<std::size_t>(p)]) {
                (idle(r) ? resting : typing).push_back(r);
                break;
            }
    // The new places from the top: the typing rows first.
    std::size_t next = 0;
    for (const std::vector<int>* group : {&typing, &resting})
        for (int r : *group)
            moved[static_cast<std::size_t>(r)] = placeTops[next++];
    return moved;
}

bool MonitorRowTextIdle(std::string_view text)
{
    static const std::string newLine = text::sj("$改行$");
    return text.empty() || text == inputEditionEraseMark() || text == newLine || text == " ";
}

void PlacePickedMonitorRow(int row, const MonitorTops& noted, MonitorSwapView& view)
{
    const std::optional<int> picked = view.pickedRow();
    if (!picked)
        return;
    view.moveRow(*picked, noted[static_cast<std::size_t>(row)]);
    view.showRow(*picked);
}

void PressMonitorRow(int row, MonitorTops& noted, MonitorSwapView& view)
{
    const auto r = static_cast<std::size_t>(row);
    const std::optional<int> picked = view.pickedRow();
    if (!picked) {
        view.hideRow(row);
        view.setPickedRow(row);
        noted[r] = view.rowTop(row);
        return;
    }
    // Pressing the picked row again gives p == r: it returns to its own top, is shown, and the
    // pick ends.
    const auto p = static_cast<std::size_t>(*picked);
    // Taken before the moves: a window may note the tops as it moves.
    const int pickedTop = noted[p], thisTop = noted[r];
    PlacePickedMonitorRow(row, noted, view);
    view.moveRow(row, pickedTop);
    noted[p] = thisTop;
    noted[r] = pickedTop;
    view.setPickedRow(std::nullopt);
}

} // namespace mirelo::lan
