// The older generation beside the display edition (mirelo-arvo-scoreboard,
// cipher off) on one simulated LAN and channel: each finds the other and
// they pair, the display edition's messages being the same on these ports.
#include "fixtures.h"

#include "../display-edition/station.h"

namespace mirelo::testing {
namespace {

TEST(OlderBesideDisplayTest, TheyBecomeMembersOfEachOtherAndPair)
{
    Lan lan;
    OlderStation a(lan, "A", {"192.168.1.10/24"});
    Station d(lan, "D", {"192.168.1.20/24"});
    ASSERT_TRUE(d.start(lan.clock));
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    ASSERT_FALSE(d.w().CheckBox42->Checked()) << "cipher off";

    EXPECT_TRUE(a.slot(0).member->Checked());
    EXPECT_EQ(a.slot(0).address->Text(), "192.168.1.20");
    EXPECT_EQ(a.slot(0).name->Text(), "D");
    EXPECT_TRUE(d.w().MemberSlots[0].member->Checked());
    EXPECT_EQ(d.w().MemberSlots[0].address->Text(), "192.168.1.10");
    EXPECT_EQ(d.w().MemberSlots[0].name->Text(), "A");

    // The older generation asks, the display edition accepts.
    EXPECT_TRUE(a.w().MemberTable.HasPartner);
    EXPECT_EQ(a.w().MemberTable.PartnerSlot, 1);
    EXPECT_EQ(a.w().Caption(), "mirelo-corin(ctrl+d)  <D>");
    EXPECT_TRUE(d.w().MemberTable.HasPartner);
    EXPECT_EQ(d.w().MemberTable.PartnerSlot, 1);

    // And either side ends it for both.
    d.w().MemberSlots[0].partner->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(a.w().MemberTable.HasPartner);
    EXPECT_FALSE(d.w().MemberTable.HasPartner);
    EXPECT_EQ(a.w().Caption(), "mirelo-corin(ctrl+d)");
}

} // namespace
} // namespace mirelo::testing
