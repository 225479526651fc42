// An input edition closed and started again among the members it had.
#include "fixtures.h"

#include "../../display-edition/station.h"

namespace mirelo::testing {
namespace {

constexpr int kPairingPort = 6719;

struct Restart : ::testing::Test {
    Lan lan;
    Station d{lan, "D", {"192.168.1.20/24"}};
    InputStation b{lan, "B", {"192.168.1.30/24"}};
    InputStation a{lan, "A", {"192.168.1.10/24"}};

    void settle(int ms)
    {
        lan.clock.advance(ms);
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> requestsFrom(const std::string& address)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kPairingPort))
            if (r.fromAddress == address)
                out.push_back(r.toAddress + " " + r.bytes);
        return out;
    }
};

TEST_F(Restart, Explore)
{
    ASSERT_TRUE(d.start(lan.clock));
    settle(6000);
    ASSERT_TRUE(b.start(lan.clock));
    settle(6000);
    ASSERT_TRUE(a.start(lan.clock));
    settle(6000);
    for (const std::string& s : requestsFrom("192.168.1.10")) std::printf("A1 %s\n", s.c_str());
    std::printf("A partner %d slot %d\n", a.w().MemberTable.HasPartner, a.w().MemberTable.PartnerSlot);
    lan.lan.clearSent();
    a.program->requestClose();
    ASSERT_TRUE(a.program->finished());
    lan.clock.runUntilIdle();
    a.program.reset();
    ASSERT_TRUE(a.start(lan.clock));
    settle(6000);
    for (const net::SentRecord& r : lan.lan.sent()) std::printf("%s -> %s:%d %s\n", r.fromAddress.c_str(), r.toAddress.c_str(), r.toPort, r.bytes.c_str());
    for (int k = 0; k < 3; ++k) std::printf("slot %d %d %s\n", k, a.w().MemberSlots[k].member->Checked(), a.w().MemberSlots[k].address->Text().c_str());
    std::printf("A partner %d slot %d\n", a.w().MemberTable.HasPartner, a.w().MemberTable.PartnerSlot);
}

} // namespace
} // namespace mirelo::testing
