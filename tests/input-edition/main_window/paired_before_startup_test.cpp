// A partner request that comes before the input edition's start-up timer
// has run: a display edition that started earlier asks it at its own timer.
// The captions must still read the program's own caption with the
// partner's name once.
#include "fixtures.h"

#include "../../display-edition/station.h"

namespace mirelo::testing {
namespace {

TEST(PairedBeforeStartup, TheCaptionsKeepTheProgramsOwnCaptionAndNameThePartnerOnce)
{
    Lan lan;
    Station d{lan, "D", {"192.168.1.20/24"}};
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(2000);
    lan.clock.runUntilIdle();
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.runUntilIdle();
    // D's timer asks A, whose own timer has not run yet.
    lan.clock.advance(3000);
    lan.clock.runUntilIdle();
    ASSERT_TRUE(a.w().MemberTable.HasPartner);
    ASSERT_FALSE(a.w().Startup.done());
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    ASSERT_TRUE(a.w().Startup.done());
    ASSERT_TRUE(a.w().MemberTable.HasPartner);

    const std::string mark = "  <" + d.w().Edit30->Text() + ">";
    EXPECT_EQ(a.w().Caption(), sj(input::kMainWindowCaption) + mark);
    EXPECT_EQ(a.program->subInputWindow().Caption(), sj("サブ入力ウィンド(ctrl+i)") + mark);

    // Released, the captions are the program's own again.
    a.w().Button53->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().Caption(), sj(input::kMainWindowCaption));
    EXPECT_EQ(a.program->subInputWindow().Caption(), sj("サブ入力ウィンド(ctrl+i)"));
}

} // namespace
} // namespace mirelo::testing
