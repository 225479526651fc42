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

// A screen of 1280 x 1024 with a panel of 30 at its top, a second monitor
// of 800 x 600 to its right.
FixedScreens wideAndSecond()
{
    FixedScreens s;
    s.list = {ScreenGeometry{0, 0, 1280, 1024, 96, ScreenRect{0, 30, 1280, 994}},
              ScreenGeometry{1280, 0, 800, 600, 96, ScreenRect{1280, 0, 800, 600}}};
    return s;
}

// The first of them alone.
FixedScreens wide()
{
    FixedScreens s = wideAndSecond();
    s.list.pop_back();
    return s;
}

TEST(WindowPlacementTest, AWindowWithoutAPlaceOpensBesideItsOwnerNeverOverItsTabs)
{
    const FixedScreens single = wide();
    const FixedScreens two = wideAndSecond();
    struct Case {
        const char* what;
        const FixedScreens& screens;
        ScreenRect owner;
        int keepClear; // the foot of the owner's tabs
        int width, height;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"room to the right", single, {0, 30, 644, 522}, 84, 300, 200, {644, 30}},
        {"to the right, moved up into the area", single, {0, 900, 644, 100}, 954, 300, 200, {644, 824}},
        {"no room to the right: below", single, {0, 30, 1100, 522}, 84, 400, 300, {0, 552}},
        {"below, pulled left into the area", single, {1000, 30, 280, 400}, 84, 500, 300, {780, 430}},
        {"neither: as far right as it fits, under the tabs", single, {0, 30, 1200, 900}, 84, 400, 300, {880, 84}},
        {"neither, taller than the area: under the tabs all the same", single, {0, 30, 1200, 900}, 84, 400, 2000,
         {880, 84}},
        {"the owner's monitor counts: beside it on the second one", two, {1280, 0, 300, 200}, 50, 400, 300,
         {1580, 0}},
        {"the owner on the second, no room beside: below it there", two, {1280, 0, 700, 250}, 50, 400, 300,
         {1280, 250}},
        {"the owner half off the screen: beside where it can be", single, {-300, -100, 644, 522}, -40, 300, 200,
         {344, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBeside(c.screens, c.owner, c.keepClear, c.width, c.height), c.expected) << c.what;
}

TEST(WindowPlacementTest, AWindowOpeningBesideOthersGetsAPlaceOfItsOwn)
{
    const FixedScreens single = wide();
    const ScreenRect main{0, 30, 644, 522}; // tabs down to 84
    struct Case {
        const char* what;
        std::vector<ScreenRect> open;
        int width, height;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"nothing in the way: beside the owner", {{0, 600, 200, 100}}, 300, 200, {644, 30}},
        {"one to the owner's right: below the owner", {{644, 30, 300, 200}}, 300, 200, {0, 552}},
        {"to its right and below taken: at the owner's corner", {{644, 30, 300, 200}, {0, 552, 300, 200}}, 300,
         200, {644, 552}},
        {"the owner's sides taken: beside another", {{644, 30, 636, 994}, {0, 552, 644, 472}}, 300, 200, {0, 84}},
        // The result sheet beside the main window, too wide for the room:
        // its format window stands over the main window, under the tabs,
        // rather than over the sheet.
        {"the room beside taken: over the owner under its tabs, clear of the other",
         {{620, 84, 660, 680}}, 310, 505, {0, 519}},
    };
    for (const Case& c : cases) {
        const ScreenPoint at = placeBeside(single, main, 84, c.width, c.height, c.open);
        EXPECT_EQ(at, c.expected) << c.what << ": " << at.x << ", " << at.y;
    }
    // No room anywhere clear of the others: never exactly where one stands.
    const std::vector<ScreenRect> everywhere{{0, 30, 1280, 994}, {644, 30, 300, 200}};
    const ScreenPoint at = placeBeside(single, main, 84, 300, 200, everywhere);
    for (const ScreenRect& r : everywhere)
        EXPECT_FALSE(at.x == r.left && at.y == r.top) << at.x << ", " << at.y;
    EXPECT_GE(at.y, 84) << "over the tabs";
}

TEST(WindowPlacementTest, ATooLargeWindowBesideAnOwnerAtTheRightKeepsItsTitleBarOnTheScreen)
{
    const FixedScreens single = wide();
    const ScreenPoint at = placeBeside(single, {0, 30, 1280, 1000}, 84, 1400, 1100);
    EXPECT_EQ(at, (ScreenPoint{0, 84})) << "its left edge and title bar on the screen, the tabs clear";
}

TEST(WindowPlacementTest, AFormWithoutAPlaceOpensBesideTheMainFormEachTimeItComesUpUnplaced)
{
    sys::VirtualScheduler clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
    const FixedScreens screens = twoMonitors();

    ui::Form main(app, "main", "main");
    main.setBounds(0, 30, 500, 400);
    main.Show();
    ui::Form tool(app, "tool", "tool");
    tool.setBounds(0, 0, 300, 200);
    placeBesideOwnerWhenShown(tool, main, nullptr, screens, [&tool] { return tool.Left() == 0 && tool.Top() == 0; });
    // Its frame's right edge, wherever the window system draws a frame.
    const int right = frameRect(main).left + frameRect(main).width;
    ASSERT_GE(right, 500);
    tool.Show();
    EXPECT_EQ((ScreenPoint{tool.Left(), tool.Top()}), (ScreenPoint{right, 30})) << "to the main form's right";
    // The user moves it; it keeps that place when it shows again.
    tool.setBounds(600, 300, 300, 200);
    tool.Hide();
    tool.Show();
    EXPECT_EQ((ScreenPoint{tool.Left(), tool.Top()}), (ScreenPoint{600, 300}));
    // Put back to where it was created (defaults restored), it opens beside
    // the main form again.
    tool.Hide();
    tool.setBounds(0, 0, 300, 200);
    tool.Show();
    EXPECT_EQ((ScreenPoint{tool.Left(), tool.Top()}), (ScreenPoint{right, 30}));
    tool.Hide();

    // A place of its own, even an unreachable one, is kept inside the area
    // only.
    ui::Form placed(app, "placed", "placed");
    placeBesideOwnerWhenShown(placed, main, nullptr, screens, [] { return false; });
    placed.setBounds(-50, -50, 300, 200);
    placed.Show();
    EXPECT_EQ((ScreenPoint{placed.Left(), placed.Top()}), (ScreenPoint{0, 30}));
    placed.Hide();
}

// Two windows each opened beside the main form, one after the other, and
// one shown again while the other stands where it stood: each has its own
// place.
TEST(WindowPlacementTest, FormsOpenedBesideTheMainFormTogetherEachHaveTheirOwnPlace)
{
    sys::VirtualScheduler clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
    const FixedScreens screens = twoMonitors();
    ui::Form main(app, "main", "main");
    main.setBounds(0, 30, 500, 400);
    main.Show();
    ui::Form first(app, "first", "first");
    ui::Form second(app, "second", "second");
    const auto besideMain = [&](ui::Form& tool, ui::Form& other) {
        tool.setBounds(0, 0, 300, 200);
        placeBesideOwnerWhenShown(
            tool, main, nullptr, screens, [&tool] { return tool.Left() == 0 && tool.Top() == 0; },
            [&other] { return other.Visible() ? std::vector<ScreenRect>{frameRect(other)} : std::vector<ScreenRect>{}; });
    };
    besideMain(first, second);
    besideMain(second, first);
    const auto apart = [](const ui::Form& a, const ui::Form& b) {
        const ScreenRect x = frameRect(a), y = frameRect(b);
        return !(x.left < y.left + y.width && y.left < x.left + x.width && x.top < y.top + y.height &&
                 y.top < x.top + x.height);
    };
    const int right = frameRect(main).left + frameRect(main).width;
    first.Show();
    EXPECT_EQ((ScreenPoint{first.Left(), first.Top()}), (ScreenPoint{right, 30}));
    second.Show();
    EXPECT_TRUE(apart(first, second)) << "the second at " << second.Left() << ", " << second.Top();
    // Both shown alone in turn, each beside the main form where the rule
    // puts it; then both again, the second first.
    first.Hide();
    second.Hide();
    second.Show();
    EXPECT_EQ((ScreenPoint{second.Left(), second.Top()}), (ScreenPoint{right, 30})) << "alone, beside the main form";
    first.Show();
    EXPECT_TRUE(apart(first, second)) << "both at " << first.Left() << ", " << first.Top();
    first.Hide();
    second.Hide();
}

TEST(WindowPlacementTest, BringingAMinimizedFormToTheFrontRestoresIt)
{
    sys::VirtualScheduler clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
    ui::Form main(app, "main", "main");
    ui::Form tool(app, "tool", "tool");
    tool.setBounds(10, 10, 200, 100);
    tool.Show();
    tool.Minimize();
    ASSERT_TRUE(tool.Minimized());
    tool.BringToFront();
    EXPECT_FALSE(tool.Minimized());
    tool.Minimize();
    tool.Show(); // its button on the main window shows it again
    EXPECT_FALSE(tool.Minimized());
    tool.Hide();
}

} // namespace
} // namespace mirelo::app
