/*
 * Checks what the system reports about this PC's own name and IPv4 addresses, and the arithmetic
 * that turns an address and prefix length into a broadcast address. The tests on the real system
 * cannot know which interfaces exist, so they check rules that hold on any PC and skip where no
 * address is found. The arithmetic has no such limits and is checked against fixed values.
 */
#include "platform/sys/host_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    // rfind with position 0 matches only at the start, so this counts addresses beginning with
    // "127.".
    const auto loops = std::count_if(lookup.addresses.begin(), lookup.addresses.end(),
                                     [](const std::string& a) { return a.rfind("127.", 0) == 0; });
    // Loopback is reported only by a PC that has nothing else.
    EXPECT_TRUE(loops == 0 || loops == static_cast<long>(lookup.addresses.size()));
    for (const auto& a : lookup.addresses) {
        // Three dots and no colon mean dotted IPv4 text, with no IPv6 address among them.
        EXPECT_EQ(std::count(a.begin(), a.end(), '.'), 3) << a;
        EXPECT_EQ(a.find(':'), std::string::npos) << a;
        EXPECT_NE(a, "127.0.1.1"); // the host name's resolution, never an interface
    }
}

TEST(SystemHostInfo, GivesTheBroadcastOfTheInterfaceThatHoldsAnAddressOnly)
{
    auto host = mirelo::sys::makeSystemHostInfo();
    EXPECT_EQ(host->interfaceBroadcast("127.0.0.1"), "") << "loopback has none";
    EXPECT_EQ(host->interfaceBroadcast("203.0.113.77"), "") << "an address of no interface here";
    EXPECT_EQ(host->interfaceBroadcast("not an address"), "");
    for (const auto& a : host->lookupAddresses().addresses) {
        if (a.rfind("127.", 0) == 0)
            continue;
        const std::string b = host->interfaceBroadcast(a);
        // Of the address's own network: the same first octet at least.
        if (!b.empty()) {
            // Only the text before the first dot is compared, as the prefix length is not known
            // here. An interface without a broadcast address gives an empty string and is passed
            // over.
            EXPECT_EQ(b.substr(0, b.find('.')), a.substr(0, a.find('.'))) << a << " " << b;
        }
    }
}

TEST(SubnetBroadcast, SetsTheHostBitsOfTheNetmask)
{
    const struct {
        const char* address;
        int prefix;
        const char* broadcast;
    } cases[] = {
        {"10.20.30.11", 24, "10.20.30.255"}, {"10.20.30.11", 8, "10.255.255.255"},
        {"172.16.5.9", 20, "172.16.15.255"}, {"192.168.1.10", 30, "192.168.1.11"},
        {"192.168.1.10", 31, ""},            {"192.168.1.10", 32, ""},
        {"1.2.3.4", 0, "255.255.255.255"},   {"1.2.3", 24, ""},
        {"1.2.3.4.5", 24, ""},               {"1.2.3.256", 24, ""},
        {"01.2.3.4", 24, "1.2.3.255"},       {"1.2.3.4", -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mirelo::sys::subnetBroadcast(c.address, c.prefix), c.broadcast) << c.address << "/" << c.prefix;
}
