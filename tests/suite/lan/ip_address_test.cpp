/*
 * Checks the validation of a typed address and the test for a classful broadcast address. The two
 * functions report in opposite senses: CheckIpAddress gives 0 for a good address, while
 * IsUnicastAddress gives 1 for a unicast one.
 */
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
    // A group counts by its value, however many leading zeros it has.
    const std::vector<std::pair<std::string, int>> byValue = {
        {"0000000001.2.3.4", 0},
        {"1.2.3.0000000255", 0},
        {"1.0000000000.0.0", 0},
        {"000000000000000000000000000000001.2.3.4", 0},
        {"0000000127.0.0.1", 1},
        {"0000000000.1.2.3", 1},
        {"1.2.3.0000000256", 1},
        {"1.2.3.00000000000000000000000000000999", 1},
        {"1.2.3.18446744073709551617", 1}, // 2^64 + 1 must not wrap to 1
        {"4294967297.2.3.4", 1},           // nor 2^32 + 1
    };
    for (const auto& [a, r] : byValue)
        EXPECT_EQ(CheckIpAddress(a), r) << a;
    const std::vector<std::pair<std::string, int>> unicast = {
        {"192.168.1.255", 0}, {"172.16.255.255", 0}, {"10.255.255.255", 0},
        {"10.0.0.255", 1},    {"172.16.1.255", 1},   {"192.168.1.0255", 1},
    };
    for (const auto& [a, r] : unicast)
        EXPECT_EQ(IsUnicastAddress(a), r) << a;
}

} // namespace
