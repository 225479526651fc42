// Whether a control changes by the user's hand: not during the start-up,
// nor while settings go in (a file, a remote batch, the defaults), nor
// while code holds the changes quiet.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

TEST_F(SettledInput, ControlsChangeInteractivelyOnlyOutsideStartUpSettingsAndQuietChanges)
{
    EXPECT_TRUE(w().InteractiveMode());
    std::vector<bool> seen;
    w().CheckBox30->OnClick = [this, &seen]() { seen.push_back(w().InteractiveMode()); };
    apply({"780:true:x"});
    apply({"780:false:x"});
    {
        const input::Tvesk2e::NotInteractive quiet(w());
        w().CheckBox30->setChecked(true);
    }
    w().Button67Click(); // the defaults turn it off again
    w().CheckBox30->setChecked(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(w().InteractiveMode());

    // A program still in its start-up.
    InputStation b{lan, "B", {"192.168.1.11/24"}};
    ASSERT_TRUE(b.start(lan.clock));
    EXPECT_FALSE(b.w().InteractiveMode());
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(b.w().InteractiveMode());
}

} // namespace
} // namespace mirelo::testing
