// An input edition closed and started again among the members it had: its
// search finds them again, and five seconds after the start it asks slot 1
// to be its partner when slot 1 is its only member, and nobody when it
// found two (it cannot tell which of them was its partner).
#include "fixtures.h"

#include "../../display-edition/station.h"

namespace mirelo::testing {
namespace {

constexpr int kPairingPort = 6719;
const std::string kA = "192.168.1.10";

struct RestartAmongMembers : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputStation b{lan, "B", {"192.168.1.30/24"}};

    void settle(int ms)
    {
        lan.clock.advance(ms);
        lan.clock.runUntilIdle();
    }
    // The partner requests A sent, as "to: text".
    std::vector<std::string> requestsOfA()
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kPairingPort))
            if (r.fromAddress == kA && r.bytes.find(",Req-Partner,Req") != std::string::npos)
                out.push_back(r.toAddress + ": " + r.bytes);
        return out;
    }
    // A paired with B by B's request button, then A closed and started
    // again on the same PC; until start + ms.
    void restartA(int ms)
    {
        ASSERT_TRUE(a.start(lan.clock));
        settle(6000);
        const int slotOfA = b.w().MemberSlots[0].address->Text() == kA ? 0 : 1;
        ASSERT_EQ(b.w().MemberSlots[static_cast<std::size_t>(slotOfA)].address->Text(), kA);
        b.w().MemberSlots[static_cast<std::size_t>(slotOfA)].request->Click();
        lan.clock.runUntilIdle();
        ASSERT_TRUE(a.w().MemberTable.HasPartner);
        a.program->requestClose();
        ASSERT_TRUE(a.program->finished());
        lan.clock.runUntilIdle();
        ASSERT_FALSE(b.w().MemberTable.HasPartner) << "A's close cancelled the partner";
        a.program.reset();
        lan.lan.clearSent();
        ASSERT_TRUE(a.start(lan.clock));
        settle(ms);
    }
    int membersOfA()
    {
        int n = 0;
        for (const auto& s : a.w().MemberSlots)
            n += s.member->Checked() ? 1 : 0;
        return n;
    }
};

TEST_F(RestartAmongMembers, WithItsFormerPartnerAloneItAsksItFiveSecondsAfterTheStart)
{
    ASSERT_TRUE(b.start(lan.clock));
    settle(6000);
    restartA(4900);
    EXPECT_EQ(membersOfA(), 1);
    EXPECT_TRUE(requestsOfA().empty()) << "not before the start-up timer";
    settle(200);
    ASSERT_EQ(requestsOfA(), std::vector<std::string>{"192.168.1.30: " + kA + ",192.168.1.30,A,Req-Partner,Req"});
    EXPECT_TRUE(a.w().MemberTable.HasPartner);
    EXPECT_TRUE(b.w().MemberTable.HasPartner);
}

TEST_F(RestartAmongMembers, WithADisplayEditionBesideItsFormerPartnerItAsksNobody)
{
    Station d{lan, "D", {"192.168.1.20/24"}};
    ASSERT_TRUE(d.start(lan.clock));
    settle(6000);
    ASSERT_TRUE(b.start(lan.clock));
    settle(6000);
    restartA(6000);
    EXPECT_EQ(membersOfA(), 2) << "both found again";
    EXPECT_TRUE(requestsOfA().empty());
    EXPECT_FALSE(a.w().MemberTable.HasPartner);
}

} // namespace
} // namespace mirelo::testing
