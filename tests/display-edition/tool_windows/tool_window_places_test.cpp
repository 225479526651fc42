// Where the tool windows open from their buttons on the page "補助Ｗ": inside
// the screen, and beside the main window rather than over its page tabs,
// unless the window's own rule puts it over the main window.
#include "fixtures.h"

#include "platform/app/window_placement.h"

#include <set>

namespace mirelo::testing {
namespace {

void buttonsUnder(const ui::Control& c, std::vector<ui::Button*>& out)
{
    for (const auto& child : c.children()) {
        if (auto* b = dynamic_cast<ui::Button*>(child.get()))
            out.push_back(b);
        buttonsUnder(*child, out);
    }
}

bool overlaps(const app::ScreenRect& a, const app::ScreenRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST_F(SettledDisplay, ToolWindowsOpenFromTheirButtonsInsideTheScreenAndClearOfTheTabs)
{
    a.screens.list = {app::ScreenGeometry{0, 0, 1280, 1024, 96, app::ScreenRect{0, 0, 1280, 994}}};
    display::Tvesk2e& m = w();
    m.Show();
    m.setBounds(0, 0, m.Width(), m.Height());
    const app::ScreenRect tabs{m.Left(), m.Top(), m.Width(), m.PageControl1->tabStripBottomInForm()};
    // Its own rule puts it at the main window's corner.
    const ui::Form* atTheCorner = &p().slidePreRollWindow();
    // Its button puts it at the screen's corner, as wide as the main window.
    const ui::Form* overTheMain = &p().remoteSettingsWindow();

    std::set<const ui::Form*> opened;
    const auto checkShown = [&](const std::string& how) {
        for (display::ToolWindow* tool : p().toolWindows()) {
            if (!tool->Visible() || tool->BorderNone())
                continue;
            SCOPED_TRACE(how + " opened " + tool->Name());
            opened.insert(tool);
            const app::ScreenRect frame = app::frameRect(*tool);
            EXPECT_GE(frame.left, 0);
            EXPECT_GE(frame.top, 0);
            EXPECT_LE(frame.left + frame.width, 1280);
            EXPECT_LE(frame.top + std::min(frame.height, 994), 994);
            if (tool != atTheCorner && tool != overTheMain) {
                EXPECT_FALSE(overlaps(frame, tabs)) << "over the main window's page tabs at " << frame.left << ", "
                                                    << frame.top;
            }
        }
    };
    const auto hideAll = [&] {
        for (display::ToolWindow* tool : p().toolWindows())
            tool->Hide();
    };
    std::vector<ui::Button*> buttons;
    buttonsUnder(*m.TabAux, buttons);
    ASSERT_GE(buttons.size(), 5U);
    for (ui::Button* b : buttons) {
        hideAll();
        b->Click();
        a.dialogs.clear();
        checkShown(b->Name());
    }
    EXPECT_GE(opened.size(), 5U) << "the page's buttons open the tool windows";
    EXPECT_TRUE(opened.count(&p().liaisonWindow()));
    EXPECT_TRUE(opened.count(&p().handwritingPadWindow()));
    // The others, from wherever they open.
    for (display::ToolWindow* tool : p().toolWindows()) {
        if (opened.count(tool))
            continue;
        hideAll();
        tool->Show();
        checkShown("Show");
    }
    hideAll();
}

// A minimized tool window comes back by its button and by its Ctrl key.
TEST_F(SettledDisplay, AMinimizedToolWindowComesBackByItsButtonAndItsCtrlKey)
{
    display::Tvesk2e& m = w();
    m.Show();
    ui::Form& liaison = p().liaisonWindow();
    m.Button86->Click();
    ASSERT_TRUE(liaison.Visible());
    liaison.Minimize();
    m.Button86->Click();
    EXPECT_FALSE(liaison.Minimized()) << "by its button";
    liaison.Minimize();
    m.hkeyrenraku1->Click();
    EXPECT_FALSE(liaison.Minimized()) << "by Ctrl+R";
    liaison.Hide();
}

} // namespace
} // namespace mirelo::testing
