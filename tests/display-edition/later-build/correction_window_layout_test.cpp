// The later build's correction window as a user meets it at its design
// size: every control in reach and every caption whole in its control, the
// last colour choice "無し" too; and the main window's group "訂正送信"
// that opens it.
#include "later_fixtures.h"

#include "../../fixtures/layout_faults.h"

#include "display-edition/later-build/correction_window.h"

namespace mirelo::testing {
namespace {

TEST_F(SettledLaterDisplay, TheCorrectionWindowCanBeClickedEverywhereAndItsCaptionsFit)
{
    display::TF_teisei& c = correction();
    {
        const std::vector<std::string> faults = windowLayoutFaults(c);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
    {
        const std::vector<std::string> faults = captionFaults(c);
        EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    }
    // Also where the window is made narrower, at 420 pixels.
    c.setBounds(c.Left(), c.Top(), 420, c.Height());
    {
        const std::vector<std::string> faults = captionFaults(c);
        EXPECT_TRUE(faults.empty()) << "at 420 wide:" << layoutReport(faults);
    }
    c.Hide();
}

TEST_F(SettledLaterDisplay, TheGroupThatOpensTheCorrectionWindowShowsItsCaptionsWhole)
{
    display::Tvesk2e& m = w();
    m.PageControl1->setActivePage(m.TabAux);
    const ui::Control* group = nullptr;
    for (const auto& child : m.TabAux->children())
        if (child->Name() == "GroupBox54")
            group = child.get();
    ASSERT_NE(group, nullptr);
    const std::vector<std::string> faults = captionFaults(*group);
    EXPECT_TRUE(faults.empty()) << layoutReport(faults);
}

} // namespace
} // namespace mirelo::testing
