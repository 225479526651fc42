// The input edition's splash: the suite's window at this edition's size.
#include "fixtures.h"

#include "../fixtures/splash_look.h"

namespace mirelo::testing {
namespace {

TEST(InputSplash, ItsPictureFillsItsClientArea)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_NE(a.program->splash(), nullptr);
    expectSplashLook(*a.program->splash(), 286, 179, a.screens.primary());
}

} // namespace
} // namespace mirelo::testing
