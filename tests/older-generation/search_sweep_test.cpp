// The member search's own order on the older generation (the own network,
// then the internet boxes), its buttons, and the address sweep on Timer3.
// Own host 192.168.1.10 "A" (192.168.1.20 for the sweep), group 1, channel 1.
#include "fixtures.h"

#include <functional>
#include <utility>

namespace mirelo::testing {
namespace {

// Drives the member search, its buttons and the host-by-host sweep of a started station, and reads
// back the datagrams, dialogs and edit boxes they leave. The fixture starts one station, lets its
// start-up finish and wipes the traffic, so a test counts just what it caused itself. Searches go
// to kSearchPort as one text message per target; sweep questions go to kAnswerPort and carry the
// asked address as well. Time is virtual: nothing that hangs on a timer happens until the test
// advances the clock.
constexpr int kSearchPort = 6722;
constexpr int kAnswerPort = 6718;

std::vector<std::string> trafficOn(const Lan& lan, int port)
{
    std::vector<std::string> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back(r.toAddress + " " + r.bytes);
    return out;
}

struct Search : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> a;
    void start(const std::string& cidr)
    {
        a = std::make_unique<OlderStation>(lan, "A", std::vector<std::string>{cidr});
        ASSERT_TRUE(a->start(lan.clock));
        // The 3000 ms take in the start-up timer's 2000 ms, so its search and dialogs are over
        // before both records are cleared.
        lan.clock.advance(3000);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a->dialogs.clear();
    }
    older::Tvesk2e& w() { return a->w(); }
    // The boxes and "探しに行く" as a settings file leaves them, without
    // the click's own test.
    void internet(const std::vector<std::string>& boxes, bool directOnly)
    {
        for (std::size_t i = 0; i < 3; ++i)
            w().InternetAddresses[i]->setText(i < boxes.size() ? boxes[i] : std::string());
        // Setting the box would run its click handler, which tests the addresses and would empty a
        // bad one; the handler is taken out for the change and put back after it.
        std::function<void()> click = std::move(w().CheckBox71->OnClick);
        w().CheckBox71->setChecked(true);
        w().CheckBox71->OnClick = std::move(click);
        w().CheckBox72->setChecked(directOnly);
    }
};

TEST_F(Search, ABadInternetBoxStopsTheSearchAfterTheBroadcast)
{
    start("192.168.1.10/24");
    internet({"203.0.113.5", "203.0.113.x", "198.51.100.7"}, true);
    w().SearchMembers();
    lan.clock.runUntilIdle();
    // Every box is tested before any is searched.
    EXPECT_EQ(trafficOn(lan, kSearchPort), std::vector<std::string>{"192.168.1.255 192.168.1.10,A,Req,1"});
    ASSERT_EQ(a->dialogs.shown.size(), 1u);
    EXPECT_EQ(a->dialogs.shown[0].text,
              sj("「その他」ページの「インターネットで使う」の\n２番目のＩＰアドレスが間違っています。"));
}

TEST_F(Search, TheBoxesAreAskedDirectlyOrByTheirBroadcast)
{
    start("192.168.1.10/24");
    w().CheckBox11->setChecked(true);
    internet({"203.0.113.5", "", "172.16.0.9"}, true);
    w().SearchMembers();
    lan.clock.runUntilIdle();
    const std::string m = "192.168.1.10,A,Req,1";
    // The own network comes first, then the boxes from first to third. The empty one is passed
    // over without a dialog, so blank is allowed where a bad address is not.
    EXPECT_EQ(trafficOn(lan, kSearchPort), (std::vector<std::string>{"192.168.1.255 " + m, "203.0.113.5 " + m,
                                                                     "172.16.0.9 " + m}));
    EXPECT_EQ(w().Edit71->Text(), "172.16.0.9");
    EXPECT_EQ(w().Edit72->Text(), m);
    EXPECT_NE(w().RichEdit3->Text().find(sj("Ｍ探索BC送信：") + "192.168.1.255," + m), std::string::npos);

    lan.lan.clearSent();
    w().CheckBox72->setChecked(false);
    w().SearchMembers();
    lan.clock.runUntilIdle();
    EXPECT_EQ(trafficOn(lan, kSearchPort), (std::vector<std::string>{"192.168.1.255 " + m, "203.0.113.255 " + m,
                                                                     "172.16.255.255 " + m}));
    EXPECT_TRUE(a->dialogs.shown.empty());
}

TEST_F(Search, CheckingGoToSearchEmptiesTheFirstBadBoxAndStaysOn)
{
    start("192.168.1.10/24");
    w().InternetAddresses[0]->setText("203.0.113.5");
    // Two bad boxes, one dialog: the test of the boxes stops at the second, so "bad" in the third
    // is left for a later check.
    w().InternetAddresses[1]->setText("1.2.3");
    w().InternetAddresses[2]->setText("bad");
    w().CheckBox71->Click();
    ASSERT_EQ(a->dialogs.shown.size(), 1u);
    EXPECT_EQ(a->dialogs.shown[0].text,
              sj("２番目のＩＰアドレスが間違っています。\nアドレスは、半角で「203.0.113.5」の様に入力します。"));
    EXPECT_EQ(w().InternetAddresses[1]->Text(), "");
    EXPECT_EQ(w().InternetAddresses[2]->Text(), "bad");
    EXPECT_TRUE(w().CheckBox71->Checked());
    // A changed box is tested again when the user checks anew.
    w().InternetAddresses[0]->setText("203.0.113.6");
    EXPECT_FALSE(w().CheckBox71->Checked());
}

TEST_F(Search, SearchAgainDropsTheMembersAndTheForwardsWithoutALeave)
{
    start("192.168.1.10/24");
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return a->slot(k); }, {{"192.168.1.30", true}});
    w().CheckBox19->setChecked(true);
    a->slot(0).forward->setChecked(true);
    w().CheckBox6->setChecked(true);
    w().CheckBox7->setChecked(true);
    w().Button47->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_FALSE(a->slot(0).forward->Checked());
    EXPECT_FALSE(w().CheckBox19->Checked());
    EXPECT_FALSE(w().CheckBox6->Checked());
    EXPECT_FALSE(w().CheckBox7->Checked());
    // 6724 is the port the close sends its leave messages to; it stays silent, so the dropped
    // member is not told.
    EXPECT_TRUE(sentTo(lan, 6724).empty());
    EXPECT_EQ(trafficOn(lan, kSearchPort).size(), 1u);

    w().CheckBox11->setChecked(true);
    w().SearchMembers();
    w().Edit27->setText("x");
    w().Button43->Click();
    EXPECT_EQ(w().RichEdit3->Text(), "");
    for (ui::Edit* e : {w().Edit33, w().Edit27, w().Edit32, w().Edit28})
        EXPECT_EQ(e->Text(), "");
}

TEST_F(Search, TheSweepAsksEveryHostOnceEvery30ms)
{
    start("192.168.1.20/24");
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return a->slot(k); }, {{"192.168.1.30", true}});
    w().CheckBox11->setChecked(true);
    w().Button28->Click();
    EXPECT_FALSE(a->slot(0).member->Checked());
    EXPECT_EQ(a->slot(0).address->Text(), "");
    std::size_t seen = 0;
    std::vector<std::string> asked;
    for (int step = 1; step <= 254; ++step) {
        lan.clock.advance(30);
        const std::vector<net::SentRecord> sent = sentTo(lan, kAnswerPort);
        ASSERT_EQ(sent.size(), seen + (step == 20 ? 0 : 1)) << "step " << step;
        for (; seen < sent.size(); ++seen) {
            asked.push_back(sent[seen].toAddress);
            EXPECT_EQ(sent[seen].bytes, "192.168.1.20," + sent[seen].toAddress + ",A,Req,1");
        }
        EXPECT_EQ(w().Edit64->Text(), std::to_string(step));
    }
    // 254 host numbers less the own one.
    ASSERT_EQ(asked.size(), 253u);
    EXPECT_EQ(asked.front(), "192.168.1.1");
    EXPECT_EQ(asked.back(), "192.168.1.254");
    EXPECT_GT(w().Timer3->Interval(), 0);
    lan.clock.advance(30); // step 255 ends it
    EXPECT_EQ(w().Timer3->Interval(), 0);
    EXPECT_EQ(w().Sweep.count, 0);
    // Ten more intervals add no datagram, so the sweep does not start over by itself.
    lan.clock.advance(300);
    EXPECT_EQ(sentTo(lan, kAnswerPort).size(), 253u);
    EXPECT_NE(w().RichEdit3->Text().find(sj("Ｍ探索送信（ＩＰアドレスを教える）：") + "192.168.1.20,192.168.1.254,A,Req,1"),
              std::string::npos);
}

TEST_F(Search, ASecondPressGoesOnFromTheCountWithTheNewPrefix)
{
    start("192.168.1.20/24");
    w().Button28->Click();
    // A hundred ticks of 30 ms bring the count to 100. The press does not reset it, and the prefix
    // is read from Edit35 anew, so the next target is host 101 of 192.168.2.
    lan.clock.advance(30 * 100);
    ASSERT_EQ(w().Sweep.count, 100);
    w().Edit35->setText("192.168.2.20");
    lan.lan.clearSent();
    w().Button28->Click();
    lan.clock.advance(30);
    const std::vector<net::SentRecord> sent = sentTo(lan, kAnswerPort);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, "192.168.2.101");
}

TEST_F(Search, SendingToAllTakesTheUndoAndLeavesThePaletteOnlyWhenChecked)
{
    start("192.168.1.10/24");
    // Both boxes start opposite to what the click should give, so a handler that did nothing would
    // fail here.
    w().CheckBox48->setChecked(false);
    w().CheckBox69->setChecked(true);
    w().CheckBox73->Click();
    EXPECT_TRUE(w().CheckBox73->Checked());
    EXPECT_TRUE(w().CheckBox48->Checked());
    EXPECT_FALSE(w().CheckBox69->Checked());
    // Unchecking leaves both as they are.
    w().CheckBox48->setChecked(false);
    w().CheckBox69->setChecked(true);
    w().CheckBox73->Click();
    EXPECT_FALSE(w().CheckBox73->Checked());
    EXPECT_FALSE(w().CheckBox48->Checked());
    EXPECT_TRUE(w().CheckBox69->Checked());
}

} // namespace
} // namespace mirelo::testing
