#include "suite/lan/ip_address.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace mirelo::lan;

namespace {

TEST(IpAddressTest, CheckIpAddressAndIsUnicast)
{
    const std::vector<std::pair<std::string, int>> check = {
        {"192.168.1.1", 0}, {"", 2},           {"192.168.1", 1},     {"192.168.1.1.", 1},
        {"1.2.3.4.5", 1},   {"192.168.1.x", 1}, {"127.0.0.1", 1},     {"010.001.002.003", 0},
        {"0.1.2.3", 1},     {"255.255.255.255", 0}, {"1..2.3", 1},    {"1.2.3.256", 1},
        {" 1.2.3.4", 1},    {"99999999999.1.1.1", 1},
    };
    for (const auto& [a, r] : check)
        EXPECT_EQ(CheckIpAddress(a), r) << a;
    const std::vector<std::pair<std::string, int>> unicast = {
        {"192.168.1.255", 0}, {"172.16.255.255", 0}, {"10.255.255.255", 0},
        {"10.0.0.255", 1},    {"172.16.1.255", 1},   {"192.168.1.0255", 1},
    };
    for (const auto& [a, r] : unicast)
        EXPECT_EQ(IsUnicastAddress(a), r) << a;
}

} // namespace
