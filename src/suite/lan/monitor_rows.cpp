#include "suite/lan/monitor_rows.h"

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

} // namespace mirelo::lan
