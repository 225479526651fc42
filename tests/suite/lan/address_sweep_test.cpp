// The address sweep's steps and the request each one sends.
#include "suite/lan/address_sweep.h"

#include "suite/lan/membership_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

TEST(AddressSweepTest, PrefixAndHeadOfTheOwnAddress)
{
    // The prefix is at most the first three groups, not the address less its last one: "10.0"
    // comes back whole.
    EXPECT_EQ(lan::sweepPrefixOf("192.168.1.20"), "192.168.1");
    EXPECT_EQ(lan::sweepPrefixOf("10.0.0.1"), "10.0.0");
    EXPECT_EQ(lan::sweepPrefixOf("10.0"), "10.0");
    EXPECT_EQ(lan::sweepHeadOf("192.168.1.20"), "192");
    EXPECT_EQ(lan::sweepHeadOf("127.0.0.1"), "127");
}

TEST(AddressSweepTest, AWholeSweepAsksEveryHostButItselfAndEndsAtStep255)
{
    lan::AddressSweep sweep;
    sweep.start("192.168.1.20");
    std::vector<std::string> asked;
    int steps = 0;
    for (;;) {
        ++steps;
        const lan::SweepStep s = sweep.step("192.168.1.20");
        // The end is looked at before send, so the closing step adds no target.
        if (s.ended)
            break;
        if (s.send)
            asked.push_back(s.target);
        // Keeps a sweep that never ends from hanging the test.
        ASSERT_LT(steps, 300);
    }
    // Steps 1 to 254 each stand for one host and step 255 only ends the sweep. The own host 20
    // uses up a step without sending, which leaves 253 requests.
    EXPECT_EQ(steps, 255);
    EXPECT_EQ(sweep.count, 0);
    ASSERT_EQ(asked.size(), 253u);
    EXPECT_EQ(asked.front(), "192.168.1.1");
    EXPECT_EQ(asked.back(), "192.168.1.254");
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "192.168.1.20"), asked.end());
}

TEST(AddressSweepTest, ALoopbackHeadEndsAtOnceAndASecondStartKeepsTheCount)
{
    lan::AddressSweep loop;
    loop.start("127.0.0.1");
    EXPECT_TRUE(loop.step("127.0.0.1").ended);

    lan::AddressSweep sweep;
    sweep.start("192.168.1.20");
    // These steps bring the count to 100. The second start changes the prefix but not the count,
    // so the next step is 101 and asks 10.1.2.101.
    for (int i = 0; i < 100; ++i)
        sweep.step("192.168.1.20");
    sweep.start("10.1.2.3");
    const lan::SweepStep s = sweep.step("10.1.2.3");
    EXPECT_EQ(s.count, 101);
    EXPECT_EQ(s.target, "10.1.2.101");
}

TEST(AddressSweepTest, TheDirectRequestIsReadAsOneOnTheAnswerPort)
{
    const std::string request = lan::directSearchRequest("192.168.1.20", "192.168.1.7", "A,B", 3);
    // The comma in the name goes out as the full-width one, 81 43, so the fields stay in place.
    // The literal is split because \x43B would be read as one longer hex escape.
    EXPECT_EQ(request, "192.168.1.20,192.168.1.7,A\x81\x43" "B,Req,3");
    const auto parsed = lan::parseAnswerPortMessage(request);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->kind, lan::AnswerKind::DirectRequest);
    EXPECT_EQ(parsed->sender, "192.168.1.20");
    EXPECT_EQ(parsed->addressForUs, "192.168.1.7");
}

} // namespace
} // namespace mirelo::testing
