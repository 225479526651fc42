// An input edition and a display edition on a subnetted LAN (10.20.30.0/24,
// no default route): the classful broadcast 10.255.255.255 reaches nobody
// there and its send is refused, so they find each other, and caption to
// the whole channel, through the broadcast of the interface that holds the
// own address. A broadcast that no address took is told once per cause.
#include "fixtures.h"

#include "../../display-edition/station.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

struct SubnettedLan : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"10.20.30.11/24"}};
    Station d{lan, "D", {"10.20.30.12/24"}};
    void SetUp() override
    {
        net::SimulatedLanOptions o;
        o.offLinkUnreachable = true;
        lan.lan.setOptions(o);
    }
    void startBoth()
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.runUntilIdle(); // the start-up searches only, before any start-up timer
    }
};

TEST_F(SubnettedLan, TheStartUpSearchesFindEachOtherThroughTheInterfaceBroadcast)
{
    startBoth();
    EXPECT_EQ(a.w().MemberTable.memberAddresses(), Lines{"10.20.30.12"});
    EXPECT_EQ(d.w().MemberTable.memberAddresses(), Lines{"10.20.30.11"});
    // Each search went to both addresses; the classful one was refused.
    bool subnet = false;
    for (const net::SentRecord& r : sentTo(lan, 6722)) {
        EXPECT_NE(r.toAddress, "10.255.255.255") << "a refused send never left";
        subnet = subnet || r.toAddress == "10.20.30.255";
    }
    EXPECT_TRUE(subnet);
    // The refusal is on each explanation page once, and raises no box: the
    // search went out all the same.
    const std::string refused = sj("送信失敗：") + "send to 10.255.255.255: Network is unreachable";
    EXPECT_EQ(count(a.w().RichEdit3->Text(), refused), 1) << text::toUtf8(a.w().RichEdit3->Text());
    EXPECT_EQ(count(d.w().RichEdit3->Text(), refused), 1) << text::toUtf8(d.w().RichEdit3->Text());
    for (const auto& shown : a.dialogs.shown)
        EXPECT_EQ(shown.text.find(sj("送信できませんでした")), std::string::npos);
    for (const auto& shown : d.dialogs.shown)
        EXPECT_EQ(shown.text.find(sj("送信できませんでした")), std::string::npos);

    // Searching again tells nothing new.
    a.w().Button47Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().MemberTable.memberAddresses(), Lines{"10.20.30.12"});
    EXPECT_EQ(count(a.w().RichEdit3->Text(), refused), 1);
}

TEST_F(SubnettedLan, ASearchHeardTwiceGivesOneRowOnEachSide)
{
    net::SimulatedLanOptions o;
    o.offLinkUnreachable = true;
    o.duplicateProbability = 1.0; // every datagram arrives twice
    lan.lan.setOptions(o);
    startBoth();
    a.w().Button47Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().MemberTable.memberAddresses(), Lines{"10.20.30.12"});
    EXPECT_EQ(d.w().MemberTable.memberAddresses(), Lines{"10.20.30.11"});
}

TEST_F(SubnettedLan, SendToAllLinesReachTheOtherEditionOnTheSubnet)
{
    startBoth();
    lan.clock.advance(6000);
    lan.clock.runUntilIdle();
    a.w().CheckBox73->setChecked(true); // to the whole channel
    a.w().RichEdit1->setText("to all");
    a.w().CommitInputPart();
    lan.clock.runUntilIdle();
    const Lines atD = paragraphs(d.w().RichEdit2->Text());
    ASSERT_FALSE(atD.empty());
    EXPECT_EQ(atD.back(), "to all");
}

TEST_F(SubnettedLan, ABroadcastThatNoAddressTookIsToldOnceInABoxAndOnThePage)
{
    // Host info that knows no netmask leaves the classful address alone.
    a.host.prefixLengths.clear();
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.runUntilIdle();
    const std::string refused = "send to 10.255.255.255: Network is unreachable";
    EXPECT_EQ(count(a.w().RichEdit3->Text(), sj("送信失敗：") + refused), 1);
    int boxes = 0;
    for (const auto& shown : a.dialogs.shown)
        if (shown.text == sj("送信できませんでした。") + "\n" + refused)
            ++boxes;
    EXPECT_EQ(boxes, 1);
    a.w().Button47Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(count(a.w().RichEdit3->Text(), sj("送信失敗：") + refused), 1) << "once per cause";
    int after = 0;
    for (const auto& shown : a.dialogs.shown)
        after += shown.text.find(refused) != std::string::npos;
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace mirelo::testing
