#include "platform/sys/host_info.h"

#include <gtest/gtest.h>

#include <algorithm>

using mirelo::sys::AddressLookup;

TEST(SystemHostInfo, GivesTheHostNameAndIpv4AddressesLoopbackOnlyWithoutANetwork)
{
    auto host = mirelo::sys::makeSystemHostInfo();
    ASSERT_TRUE(host->startNetworkLibrary());
    const auto name = host->hostName();
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());

    const AddressLookup lookup = host->lookupAddresses();
    if (lookup.outcome == AddressLookup::Outcome::NoData)
        GTEST_SKIP() << "no interface is up here, not even loopback";
    ASSERT_EQ(lookup.outcome, AddressLookup::Outcome::Addresses);
    ASSERT_FALSE(lookup.addresses.empty());
    const auto loops = std::count_if(lookup.addresses.begin(), lookup.addresses.end(),
                                     [](const std::string& a) { return a.rfind("127.", 0) == 0; });
    // Loopback is reported only by a PC that has nothing else.
    EXPECT_TRUE(loops == 0 || loops == static_cast<long>(lookup.addresses.size()));
    for (const auto& a : lookup.addresses) {
        EXPECT_EQ(std::count(a.begin(), a.end(), '.'), 3) << a;
        EXPECT_EQ(a.find(':'), std::string::npos) << a;
        EXPECT_NE(a, "127.0.1.1"); // the host name's resolution, never an interface
    }
}
