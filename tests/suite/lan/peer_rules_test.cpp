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
