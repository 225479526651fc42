#include "suite/lan/broadcast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::lan {
namespace {

TEST(BroadcastAddresses, TheClassfulAddressThenTheOwnInterfacesWhenItDiffers)
{
    sys::FixedHostInfo host;
    host.prefixLengths = {{"10.20.30.11", 24}, {"192.168.1.10", 24}, {"172.16.5.9", 24},
                          {"10.0.0.5", 8},     {"192.168.0.7", 16}, {"10.9.9.9", 32}};
    using V = std::vector<std::string>;
    const struct {
        const char* address;
        V to;
    } cases[] = {
        {"10.20.30.11", {"10.255.255.255", "10.20.30.255"}},
        {"172.16.5.9", {"172.16.255.255", "172.16.5.255"}},
        {"192.168.0.7", {"192.168.0.255", "192.168.255.255"}}, // a mask wider than the class
        {"192.168.1.10", {"192.168.1.255"}},                   // the same address once
        {"10.0.0.5", {"10.255.255.255"}},
        {"10.9.9.9", {"10.255.255.255"}},   // a /32 has no broadcast
        {"10.77.0.1", {"10.255.255.255"}},  // no interface here: a remote network's
        {"127.0.0.1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(broadcastAddresses(c.address, host), c.to);
    }
}

} // namespace
} // namespace mirelo::lan
