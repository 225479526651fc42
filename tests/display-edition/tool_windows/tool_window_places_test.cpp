// Where the tool windows open from their buttons on the page "補助Ｗ": inside
// the screen, and beside the main window rather than over its page tabs,
// unless the window's own rule puts it over the main window.
#include "fixtures.h"

#include "../../fixtures/tool_window_places.h"

#include "display-edition/scoreboard/score_format_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"

namespace mirelo::testing {
namespace {

TEST_F(SettledDisplay, ToolWindowsOpenFromTheirButtonsInsideTheScreenAndClearOfTheTabs)
{
    a.screens.list = {app::ScreenGeometry{0, 0, 1280, 1024, 96, app::ScreenRect{0, 0, 1280, 994}}};
    display::Tvesk2e& m = w();
    m.Show();
    m.setBounds(0, 0, m.Width(), m.Height());
    const std::vector<display::ToolWindow*> tools = p().toolWindows();
    const std::set<const ui::Form*> opened = checkToolWindowPlaces({
        m,
        app::ScreenRect{m.Left(), m.Top(), m.Width(), m.PageControl1->tabStripBottomInForm()},
        *m.TabAux,
        5,
        std::vector<ui::Form*>(tools.begin(), tools.end()),
        {
            // Its own rule puts it at the main window's corner.
            &p().slidePreRollWindow(),
            // Its button puts it at the screen's corner, as wide as the main window.
            &p().remoteSettingsWindow(),
        },
        [&] { a.dialogs.clear(); },
    });
    EXPECT_TRUE(opened.count(&p().liaisonWindow()));
    EXPECT_TRUE(opened.count(&p().handwritingPadWindow()));
}

// The result sheet's button opens the sheet and its format window, which
// stays on top: it opens clear of the sheet (and of the main window's
// tabs), not over it.
TEST_F(SettledDisplay, TheResultSheetsFormatWindowOpensClearOfTheSheet)
{
    a.screens.list = {app::ScreenGeometry{0, 0, 1280, 1024, 96, app::ScreenRect{0, 0, 1280, 994}}};
    display::Tvesk2e& m = w();
    m.Show();
    m.setBounds(0, 0, m.Width(), m.Height());
    m.Button75->Click();
    a.dialogs.clear();
    display::TFtabletennis1& sheet = p().scoreSheetWindow();
    display::TFtabletennis2& format = p().scoreFormatWindow();
    ASSERT_TRUE(sheet.Visible());
    ASSERT_TRUE(format.Visible());
    const app::ScreenRect s = app::frameRect(sheet), f = app::frameRect(format);
    EXPECT_FALSE(overlaps(s, f)) << "the sheet at " << s.left << ", " << s.top << " " << s.width << "x" << s.height
                                 << ", its format window at " << f.left << ", " << f.top;
    const app::ScreenRect tabs{m.Left(), m.Top(), m.Width(), m.PageControl1->tabStripBottomInForm()};
    EXPECT_FALSE(overlaps(f, tabs));
    EXPECT_GE(f.top, 0);
    EXPECT_LE(f.top + f.height, 994);
    sheet.Hide();
    format.Hide();
}

// A minimized tool window comes back by its button and by its Ctrl key.
TEST_F(SettledDisplay, AMinimizedToolWindowComesBackByItsButtonAndItsCtrlKey)
{
    checkMinimizedLiaisonComesBack(w(), p().liaisonWindow());
}

} // namespace
} // namespace mirelo::testing
