// The display edition's splash as it shows while the program starts, and
// a close by "×" that the start-up timer then finds done.
#include "fixtures.h"

#include "../fixtures/splash_look.h"

namespace mirelo::testing {
namespace {

TEST(DisplaySplash, ItsPictureFillsItsClientAreaAndItsCloseButtonLeavesTheStartUpAlone)
{
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_NE(a.program->splash(), nullptr);
    expectSplashLook(*a.program->splash(), 287, 180, a.screens.primary());
    EXPECT_EQ(a.program->splash()->closeButton->Left(), 275);
    a.program->splash()->closeButton->Click();
    EXPECT_EQ(a.program->splash(), nullptr);
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(a.w().Startup.done());
    EXPECT_TRUE(a.w().Visible());
}

} // namespace
} // namespace mirelo::testing
