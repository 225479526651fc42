// Where the tool windows open from their buttons on the page "補助Ｗ": inside
// the screen, and beside the main window rather than over its page tabs,
// unless the window's own rule puts it over the main window.
#include "fixtures.h"

#include "../../fixtures/tool_window_places.h"

namespace mirelo::testing {
namespace {

TEST_F(SettledInput, ToolWindowsOpenFromTheirButtonsInsideTheScreenAndClearOfTheTabs)
{
    a.screens.list = {app::ScreenGeometry{0, 0, 1280, 1024, 96, app::ScreenRect{0, 0, 1280, 994}}};
    input::Tvesk2e& m = w();
    m.Show();
    m.setBounds(0, 0, m.Width(), m.Height());
    const std::vector<input::ToolWindow*> tools = p().toolWindows();
    const std::set<const ui::Form*> opened = checkToolWindowPlaces({
        m,
        app::ScreenRect{m.Left(), m.Top(), m.Width(), m.PageControl1->tabStripBottomInForm()},
        *m.TabAux,
        10,
        std::vector<ui::Form*>(tools.begin(), tools.end()),
        {
            // Its own rule puts it at the main window's corner.
            &p().slidePreRollSenderWindow(),
            // Its buttons put it at the screen's corner.
            &p().subInputWindow(),
        },
        [&] { a.dialogs.clear(); },
    });
    EXPECT_TRUE(opened.count(&p().liaisonWindow()));
    EXPECT_TRUE(opened.count(&p().templatePreRollWindow()));
}

// A minimized tool window comes back by its button and by its Ctrl key.
TEST_F(SettledInput, AMinimizedToolWindowComesBackByItsButtonAndItsCtrlKey)
{
    checkMinimizedLiaisonComesBack(w(), p().liaisonWindow());
}

} // namespace
} // namespace mirelo::testing
