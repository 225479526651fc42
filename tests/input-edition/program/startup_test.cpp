#include "fixtures.h"

namespace mirelo::testing {
namespace {

TEST(InputStartupTest, StartsOnTheLanAndShowsItsMainWindow)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::Tvesk2e& w = a.w();
    EXPECT_EQ(w.Caption(), "mirelo-belan(ctrl+d)");
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Edit35->Text(), "192.168.1.10");
    EXPECT_EQ(a.program->splash(), nullptr);
}

} // namespace
} // namespace mirelo::testing
