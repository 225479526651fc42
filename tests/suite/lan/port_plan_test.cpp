#include "suite/lan/port_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace mirelo::lan;

namespace {

TEST(PortPlanTest, ClassfulBroadcast)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"192.168.1.20", "192.168.1.255"}, {"10.1.2.3", "10.255.255.255"},
        {"172.16.5.9", "172.16.255.255"},  {"150.10.20.30", "150.10.255.255"},
        {"230.1.2.3", "230.1.2.255"},      {"127.0.0.1", ""},
    };
    for (const auto& [own, expected] : cases)
        EXPECT_EQ(classfulBroadcast(own), expected) << own;
}

} // namespace
