// The tool windows open where the user can reach their title bars: on a
// desktop with a panel at the top, the sub-input window from "ルビ送信",
// placed at 0, 0 by its button, opens under the panel, the check palette,
// which nothing places, beside the main window clear of its tabs, and a
// window placed off the screen by the settings comes back.
#include "fixtures.h"

#include "platform/app/window_placement.h"

namespace mirelo::testing {
namespace {

struct PanelAtTop : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        a.screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96, app::ScreenRect{0, 30, 1024, 738}}};
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    input::Tvesk2e& w() { return a.w(); }
    input::InputEditionProgram& p() { return *a.program; }
};

TEST_F(PanelAtTop, TheWindowsPlacedAtTheCornerOpenUnderThePanel)
{
    w().Button73->Click();
    input::TForm14& sub = p().subInputWindow();
    ASSERT_TRUE(sub.Visible());
    EXPECT_EQ(sub.Left(), 0);
    EXPECT_EQ(sub.Top(), 30);
    EXPECT_EQ(sub.Height(), 241);
    // Clicked again while it shows: placed at the corner again, and kept
    // under the panel again.
    w().Button73->Click();
    EXPECT_EQ(sub.Top(), 30);

    w().Button23->Click();
    input::TFkakunin& palette = p().checkPaletteWindow();
    ASSERT_TRUE(palette.Visible());
    // No room beside the main window on this screen: as far right as it
    // fits, just under the main window's page tabs.
    EXPECT_EQ(palette.Top(), w().Top() + w().frameMargins().top + w().PageControl1->tabStripBottomInForm());
    EXPECT_EQ(app::frameRect(palette).left + app::frameRect(palette).width, 1024);
}

TEST_F(PanelAtTop, AWindowThatASettingPutsOffTheScreenComesBackWhenItShows)
{
    std::vector<std::string> memo{settings::headerLine(), "741:-400", "742:3000"};
    w().SettingsMemo->setText(settings::joinFileLines(memo));
    w().ApplySettingsFromMemo();
    lan.clock.runUntilIdle();
    input::TFkakunin& palette = p().checkPaletteWindow();
    palette.Show();
    EXPECT_GE(palette.Top(), 30);
    EXPECT_LE(palette.Top() + palette.Height(), 768);
    EXPECT_GE(palette.Left(), 0);
    EXPECT_LE(palette.Left() + palette.Width(), 1024);
}

// A start-up file or a partner that shows the liaison window and then puts
// its top above the screen: it comes back under the panel at once, where
// its title bar can be grabbed, in the column the file gives.
TEST_F(PanelAtTop, AShownWindowThatASettingPutsAboveTheScreenComesBackAtOnce)
{
    std::vector<std::string> memo{settings::headerLine(), "152:on", "158:-40", "159:600"};
    w().SettingsMemo->setText(settings::joinFileLines(memo));
    w().ApplySettingsFromMemo();
    lan.clock.runUntilIdle();
    input::TForm6& liaison = p().liaisonWindow();
    ASSERT_TRUE(liaison.Visible());
    EXPECT_GE(liaison.Top(), 30);
    EXPECT_EQ(liaison.Left(), 600);
    liaison.Hide();
}

} // namespace
} // namespace mirelo::testing
