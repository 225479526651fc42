// The window as a user meets it: every control of every page inside the
// window, none over another, each reached by a click, and every caption
// fitting its control in the installed fonts.
#include "fixtures.h"

#include "../fixtures/layout_faults.h"

#include <QWidget>

#include <functional>

namespace mirelo::testing {
namespace {

TEST_F(Viewer, EveryControlOfEveryPageCanBeSeenAndReached)
{
    const std::vector<std::string> faults = windowLayoutFaults(w());
    EXPECT_TRUE(faults.empty()) << layoutReport(faults);
    const std::vector<std::string> text = windowLayoutFaults(t());
    EXPECT_TRUE(text.empty()) << layoutReport(text);
}

TEST_F(Viewer, EveryCaptionFitsItsControl)
{
    std::vector<std::string> tooNarrow;
    std::function<void(const ui::Control&)> walk = [&](const ui::Control& c) {
        const bool captioned = dynamic_cast<const ui::Button*>(&c) || dynamic_cast<const ui::CheckBox*>(&c) ||
                               dynamic_cast<const ui::RadioButton*>(&c) ||
                               (dynamic_cast<const ui::Label*>(&c) && c.Name() != "Label1");
        if (captioned && c.widget() && c.widget()->sizeHint().width() > c.Width())
            tooNarrow.push_back(c.Name() + " needs " + std::to_string(c.widget()->sizeHint().width()) + ", has " +
                                std::to_string(c.Width()));
        for (const auto& child : c.children())
            walk(*child);
    };
    walk(w());
    EXPECT_TRUE(tooNarrow.empty()) << layoutReport(tooNarrow);
    // The read page's note wraps in its two rows.
    EXPECT_LE(w().Label1->heightFor(w().Label1->Width()), w().Label1->Height());
}

} // namespace
} // namespace mirelo::testing
