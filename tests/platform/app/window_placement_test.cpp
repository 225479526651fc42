// Windows open where the user can reach their title bar: inside the work
// area of the monitor they are on, whatever a setting or a default asked.
#include "platform/app/window_placement.h"
#include "platform/sys/scheduler.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::app {
namespace {

// A monitor of 1024 x 768 with a panel of 30 pixels at its top, and a
// second one of 800 x 600 to its right with a dock of 40 at its foot.
FixedScreens twoMonitors()
{
    FixedScreens s;
    s.list = {ScreenGeometry{0, 0, 1024, 768, 96, ScreenRect{0, 30, 1024, 738}},
              ScreenGeometry{1024, 0, 800, 600, 96, ScreenRect{1024, 0, 800, 560}}};
    return s;
}

TEST(WindowPlacementTest, AWindowMovesInsideTheWorkAreaOfTheMonitorItIsOn)
{
    const FixedScreens screens = twoMonitors();
    struct Case {
        const char* what;
        int left, top, width, height;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"inside already", 100, 100, 400, 300, {100, 100}},
        {"at 0, 0 under the panel", 0, 0, 491, 241, {0, 30}},
        {"above the screen", 200, -500, 400, 300, {200, 30}},
        {"left of the screen", -300, 200, 400, 300, {0, 200}},
        {"past the foot", 100, 700, 400, 300, {100, 468}},
        {"on the second monitor, past its dock", 1100, 500, 300, 200, {1100, 360}},
        {"off every monitor: onto the primary one", 5000, 100, 300, 200, {724, 100}},
        {"taller than the area: its top edge", 100, 100, 400, 2000, {100, 30}},
        {"wider than every monitor: the left edge", 10, 100, 3000, 200, {0, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeInsideWorkArea(screens, c.left, c.top, c.width, c.height), c.expected) << c.what;
}

TEST(WindowPlacementTest, WithoutAWorkAreaTheWholeMonitorCounts)
{
    FixedScreens screens; // 1024 x 768, nothing known of panels
    EXPECT_EQ(placeInsideWorkArea(screens, 0, 0, 640, 480), (ScreenPoint{0, 0}));
    EXPECT_EQ(placeInsideWorkArea(screens, 900, -20, 640, 480), (ScreenPoint{384, 0}));
    screens.list.clear(); // no monitor known at all: the primary's default
    EXPECT_EQ(placeInsideWorkArea(screens, -5, -5, 100, 100), (ScreenPoint{0, 0}));
}

TEST(WindowPlacementTest, AFramedFormIsMovedEachTimeItShowsAFramelessOneIsNot)
{
    sys::VirtualScheduler clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
    const FixedScreens screens = twoMonitors();

    ui::Form main(app, "main", "main");
    ui::Form tool(app, "tool", "tool");
    keepInsideWorkAreaWhenShown(tool, screens);
    tool.setBounds(0, 0, 491, 241);
    tool.Show();
    EXPECT_EQ(tool.Top(), 30);
    EXPECT_EQ(tool.Left(), 0);
    // Moved by code while it shows, then shown again.
    tool.setBounds(-100, -100, 491, 241);
    tool.Show();
    EXPECT_EQ(tool.Top(), 30);
    EXPECT_EQ(tool.Left(), 0);
    tool.Hide();

    ui::Form cover(app, "cover", "cover");
    keepInsideWorkAreaWhenShown(cover, screens);
    cover.setBorderNone(true);
    cover.setBounds(0, 0, 1024, 768);
    cover.Show();
    EXPECT_EQ(cover.Top(), 0) << "a cover lies over the panels";
    cover.Hide();
}

} // namespace
} // namespace mirelo::app
