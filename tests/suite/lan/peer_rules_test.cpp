#include "suite/lan/peer_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelo::lan;

namespace {

TEST(PeerRulesTest, AMessageMustNameTheAddressItCameFrom)
{
    EXPECT_TRUE(namesItsRealSender("192.168.1.99", "192.168.1.99"));
    // Compared as written: another spelling of the same address is not the
    // address we would answer.
    for (const char* named : {"192.168.1.50", "", "192.168.1.099", "192.168.1.99 "})
        EXPECT_FALSE(namesItsRealSender(named, "192.168.1.99")) << named;
}

TEST(PeerRulesTest, TheOwnAddressMovesOnlyToAnotherOwnInterfaceAddress)
{
    const std::vector<std::string> own = {"192.168.1.10", "10.0.0.5", "127.0.0.1"};
    struct Case {
        const char* proposed;
        bool moves;
    };
    for (const Case& c : {Case{"10.0.0.5", true}, Case{"192.168.1.10", false} /* already there */,
                          Case{"192.168.1.77", false}, Case{"10.0.0.05", false}, Case{"", false}})
        EXPECT_EQ(mayMoveOwnAddressTo(c.proposed, "192.168.1.10", own), c.moves) << c.proposed;
    EXPECT_FALSE(mayMoveOwnAddressTo("10.0.0.5", "192.168.1.10", {}));
}

} // namespace

namespace {

TEST(PeerRulesTest, OnlyTheDualStartChannelIsClosedToOtherHostsInEveryPlan)
{
    // Every socket of every channel of both editions' plans: a stranger
    // reaches it unless it stands on the dual-start channel; this PC's
    // loopback reaches every one.
    for (const PortPlan* plan : {&kDisplayPortPlan, &kInputEditionPortPlan}) {
        for (int channel = 0; channel < plan->channelCount; ++channel) {
            for (const PortSpec& spec : plan->ports) {
                const int port = plan->portFor(spec.role, channel);
                const bool dualStart = channel == plan->dualStartChannel && spec.moves;
                EXPECT_EQ(mayReachDualStartPort(spec.role, port, "192.168.1.99"), !dualStart)
                    << "port " << port << " on channel " << channel;
                EXPECT_TRUE(mayReachDualStartPort(spec.role, port, "127.0.0.1")) << port;
            }
        }
    }
    // The own LAN address of this PC is another host's as far as this
    // channel goes: only the loopback is the program beside this one.
    EXPECT_FALSE(mayReachDualStartPort(PortRole::Text, 7911, "192.168.1.10"));
    EXPECT_FALSE(mayReachDualStartPort(PortRole::EditCommand, 7923, "127.0.0.2"));
}

} // namespace
