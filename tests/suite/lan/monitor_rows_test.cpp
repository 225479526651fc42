// Automatic order of the monitor rows: a row that starts typing rises to
// just below the typing rows, one that goes idle sinks to just below them,
// each group keeping its order.
#include "suite/lan/monitor_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::lan {
namespace {

constexpr MonitorTops kPlaces{0, 24, 48, 72, 96, 120, 144, 168};

// The rows (1-based) from the top place down.
std::vector<int> order(const MonitorTops& tops)
{
    std::vector<int> out;
    for (int top : kPlaces)
        for (int r = 0; r < kMonitorRowCount; ++r)
            if (tops[static_cast<std::size_t>(r)] == top)
                out.push_back(r + 1);
    return out;
}

TEST(MonitorRows, ChangesMoveRowsBetweenTheTypingAndTheIdleGroup)
{
    struct Step {
        int row;     // 1-based
        bool typing; // its text after the change
        std::vector<int> order;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"a row that starts typing rises to the top",
         {{5, true, {5, 1, 2, 3, 4, 6, 7, 8}}}},
        {"the next one stands below it",
         {{5, true, {5, 1, 2, 3, 4, 6, 7, 8}}, {3, true, {5, 3, 1, 2, 4, 6, 7, 8}}}},
        {"an idle one sinks to just below the typing rows, above the earlier idle ones",
         {{5, true, {5, 1, 2, 3, 4, 6, 7, 8}},
          {3, true, {5, 3, 1, 2, 4, 6, 7, 8}},
          {8, true, {5, 3, 8, 1, 2, 4, 6, 7}},
          {5, false, {3, 8, 5, 1, 2, 4, 6, 7}}}},
        {"a typing row already at the top stays", {{1, true, {1, 2, 3, 4, 5, 6, 7, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorTops tops = kPlaces;
        std::array<bool, kMonitorRowCount> typing{};
        for (const Step& s : c.steps) {
            typing[static_cast<std::size_t>(s.row - 1)] = s.typing;
            tops = ReorderMonitorRows(kPlaces, tops, [&](int r) { return !typing[static_cast<std::size_t>(r)]; });
            EXPECT_EQ(order(tops), s.order) << "after row " << s.row;
        }
    }
}

TEST(MonitorRows, ARowAtNoPlaceKeepsItsTop)
{
    MonitorTops tops = kPlaces;
    tops[0] = 500; // row 1 lifted out (picked)
    const MonitorTops moved = ReorderMonitorRows(kPlaces, tops, [](int r) { return r != 7; });
    EXPECT_EQ(moved[0], 500);
    EXPECT_EQ(moved[7], 0) << "row 8 types: the top place";
    EXPECT_EQ(moved[1], 24);
}

} // namespace
} // namespace mirelo::lan
