// Relay input between whole older programs on the simulated LAN in virtual
// time: P1 = 192.168.1.1, P2 = .2, P3 = .3, members of each other; a
// stranger at .99 in nobody's slots.
#include "fixtures.h"

#include "older-generation/tool_windows/function_key_memo_window.h"

namespace mirelo::testing {
namespace {

// Three stations join, pass the turn and leave by ticking CheckBox66 and exchanging short messages
// on one port, and the tests compare places, turn and traffic. A message carries a word, the
// sender's own place and the place after it, with the last place pointing back to 1. Set-up first
// makes the three members of each other, because messages from others are ignored. A station that
// joins alone takes the turn and may still hold it when others join, so tests clear RelayTurn by
// hand where they need a single holder.
constexpr int kRelayPort = 6729;

struct Relay : ::testing::Test {
    Lan lan;
    std::vector<std::unique_ptr<OlderStation>> pcs;

    void SetUp() override
    {
        for (int k = 1; k <= 3; ++k)
            pcs.push_back(std::make_unique<OlderStation>(lan, "P" + std::to_string(k),
                                                         std::vector<std::string>{address(k) + "/24"}));
        for (auto& s : pcs)
            ASSERT_TRUE(s->start(lan.clock));
        lan.clock.advance(2500);
        lan.clock.runUntilIdle();
        // Each station gets the other two in ascending order: P1 holds .2 and .3, P2 holds .1 and
        // .3, P3 holds .1 and .2. CheckBox6 then keeps searches from changing that.
        for (int k = 1; k <= 3; ++k) {
            std::vector<std::pair<std::string, bool>> slots;
            for (int j = 1; j <= 3; ++j)
                if (j != k)
                    slots.push_back({address(j), true});
            setMemberSlots([this, k](int s) -> lan::MemberSlotView& { return p(k).slot(s); }, slots);
            p(k).w().CheckBox6->setChecked(true);
            p(k).w().RichEdit2->clear();
            p(k).dialogs.clear();
        }
        lan.lan.clearSent();
    }
    static std::string address(int k) { return "192.168.1." + std::to_string(k); }
    // Stations count from 1 as their addresses do, so P1 is at index 0; k must be 1 to 3.
    OlderStation& p(int k) { return *pcs[static_cast<std::size_t>(k - 1)]; }
    void join(int k)
    {
        p(k).w().CheckBox66->setChecked(true);
        lan.clock.runUntilIdle();
    }
    void leave(int k)
    {
        p(k).w().CheckBox66->setChecked(false);
        lan.clock.runUntilIdle();
    }
    // The station's own place and the one after it, as shown on the window. "0" and "0" mean it is
    // not in the ring.
    std::pair<std::string, std::string> shown(int k)
    {
        return {p(k).w().Label296->Caption(), p(k).w().Label297->Caption()};
    }
    // What the PC sent on the relay port, once a datagram (not once a member).
    std::vector<std::string> relaySent(int k)
    {
        std::vector<std::string> out;
        // A message goes to each member separately, so counting only those to the first member
        // yields it once. firstMember() must therefore match the slots made in SetUp.
        for (const net::SentRecord& r : sentTo(lan, kRelayPort))
            if (r.fromAddress == address(k) && r.toAddress == firstMember(k))
                out.push_back(r.bytes);
        return out;
    }
    std::string firstMember(int k) { return address(k == 1 ? 2 : 1); }
    bool screenHas(int k, const std::string& text)
    {
        return p(k).w().RichEdit2->Text().find(text) != std::string::npos;
    }
};

using Shown = std::pair<std::string, std::string>;

TEST_F(Relay, JoinsSortThePlacesOnEveryPcAndALeaveClosesTheGap)
{
    join(1);
    EXPECT_EQ(shown(1), (Shown{"1", "1"}));
    EXPECT_TRUE(p(1).w().RelayTurn);
    EXPECT_EQ(p(1).w().Button13->Caption(), "1");
    EXPECT_EQ(relaySent(1), (std::vector<std::string>{"new,1,1"}));
    // The F1 row names the relay instead of its memo.
    older::TForm5& memo = p(1).program->functionKeyMemoWindow();
    EXPECT_TRUE(memo.Label9->Visible());
    EXPECT_FALSE(memo.Edit45->Visible());

    // Alone: its "next" reaches nobody in the ring, and it keeps the turn.
    p(1).w().PassRelayTurn();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(p(1).w().RelayTurn);

    // A newcomer takes place 1 and pushes the others up by one: P1 goes from 1/1 to 2/1, and after
    // P3 joins to 3/1, with P2 at 2/3.
    join(2);
    EXPECT_EQ(shown(1), (Shown{"2", "1"}));
    EXPECT_EQ(shown(2), (Shown{"1", "2"}));
    join(3);
    EXPECT_EQ(shown(3), (Shown{"1", "2"}));
    EXPECT_EQ(shown(2), (Shown{"2", "3"}));
    EXPECT_EQ(shown(1), (Shown{"3", "1"}));

    // P2 leaves place 2, so P1 above it drops from 3 to 2, while P3 below it keeps 1/2.
    leave(2);
    EXPECT_EQ(shown(2), (Shown{"0", "0"}));
    EXPECT_EQ(p(2).w().Button13->Caption(), sj("再"));
    EXPECT_EQ(p(2).w().Button12->Caption(), sj("ワ"));
    EXPECT_EQ(shown(1), (Shown{"2", "1"}));
    EXPECT_EQ(shown(3), (Shown{"1", "2"}));
    older::TForm5& memo2 = p(2).program->functionKeyMemoWindow();
    EXPECT_FALSE(memo2.Label9->Visible());
    EXPECT_TRUE(memo2.Edit45->Visible());
}

TEST_F(Relay, TheTurnCommitsWhatWasTypedAheadAtOnceAndAnswers)
{
    join(1);
    join(2); // P2 1/2 with the turn, P1 2/1
    p(1).w().RelayTurn = false;
    p(1).w().RichEdit1->setText(sj("聞き溜め"));
    lan.lan.clearSent();
    p(2).w().PassRelayTurn();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(screenHas(1, sj("聞き溜め")));
    EXPECT_TRUE(p(1).w().RichEdit1->Text().empty());
    EXPECT_TRUE(p(1).w().RelayTurn);
    EXPECT_EQ(p(1).w().RichEdit1->color(), ui::clRed);
    // P1 first confirms the turn to the old holder, then tells the ring it is ready, both with its
    // place 2 and next place 1.
    EXPECT_EQ(relaySent(1), (std::vector<std::string>{"next_ok,2,1", "next_next,2,1"}));
    // The old holder gave the turn up on the follower's "next_ok" and got
    // ready as the next; every "ワ" shows the holder.
    EXPECT_FALSE(p(2).w().RelayTurn);
    EXPECT_EQ(p(2).w().Panel1->color(), ui::clRed);
    EXPECT_EQ(p(2).w().Button12->Caption(), "2");

    // Back to P2 with nothing typed: nothing committed.
    p(2).w().RichEdit2->clear();
    p(1).w().PassRelayTurn();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(p(2).w().RelayTurn);
    EXPECT_TRUE(p(2).w().RichEdit2->Text().empty());
}

TEST_F(Relay, TheLeavingHolderPassesTheTurnBeforeItLeaves)
{
    join(1);
    join(2);
    // Cleared so that the turn seen at the end must have come from P2's "next".
    p(1).w().RelayTurn = false;
    lan.lan.clearSent();
    leave(2); // the holder at 1/2
    // The turn goes first, while P2 still has a place to pass it from; sent after the leave, the
    // ring could be left without a holder.
    EXPECT_EQ(relaySent(2), (std::vector<std::string>{"next,1,2", "reave,1,2"}));
    EXPECT_TRUE(p(1).w().RelayTurn);
    EXPECT_EQ(shown(1), (Shown{"1", "1"}));
}

TEST_F(Relay, OnlyMembersMoveTheRingAndADisplayOnlyPcCannotJoin)
{
    join(1);
    p(1).w().RelayTurn = false;
    p(1).w().RichEdit1->setText(sj("まだ"));
    // From a member, "next,9,1" would give P1 at place 1 the turn and commit its typed text, and
    // "new,1,1" would push it to place 2.
    RawHost stranger(lan);
    stranger.send(kRelayPort, "next,9,1", address(1));
    stranger.send(kRelayPort, "new,1,1", address(1));
    EXPECT_FALSE(p(1).w().RelayTurn);
    EXPECT_EQ(p(1).w().RichEdit1->Text(), sj("まだ"));
    EXPECT_EQ(shown(1), (Shown{"1", "1"}));

    // A PC that is not in the ring reads nothing.
    p(2).w().LanStation.sendToAddress(lan::PortRole::Relay, address(3), "new,1,1");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shown(3), (Shown{"0", "0"}));

    // With InputterMode 0 the box unticks itself, a message explains why, and nothing is sent.
    p(3).w().InputterMode = 0;
    lan.lan.clearSent();
    join(3);
    EXPECT_FALSE(p(3).w().CheckBox66->Checked());
    ASSERT_EQ(p(3).dialogs.shown.size(), 1u);
    EXPECT_EQ(p(3).dialogs.shown[0].text, sj("表示専用の時は、リレー入力はできません"));
    EXPECT_TRUE(relaySent(3).empty());
}

TEST_F(Relay, APcPushedToTheTenthPlaceSaysSoAndLeavesTheRing)
{
    join(1);
    // Place 9 is set by hand instead of starting nine stations. The member's "new,9,10" then
    // pushes P1 to 10, one more than the ring takes.
    p(1).w().RelayPosition = 9;
    p(1).w().RelayNextPosition = 1;
    lan.lan.clearSent();
    p(2).w().LanStation.sendToAddress(lan::PortRole::Relay, address(1), "new,9,10");
    lan.clock.runUntilIdle();
    ASSERT_EQ(p(1).dialogs.shown.size(), 1u);
    EXPECT_EQ(p(1).dialogs.shown[0].text, sj("同時に９人以上がリレー入力しようしました。"));
    // The turn P1 took on joining is passed on before the leave. The last place, whose next is 1,
    // sends "reave_last" where P2 at 1/2 sent "reave".
    EXPECT_EQ(relaySent(1), (std::vector<std::string>{"next,10,1", "reave_last,10,1"}));
    EXPECT_TRUE(p(1).w().CheckBox66->Checked());
}

TEST_F(Relay, ClosingInTheRingSendsTheLeave)
{
    join(1);
    join(2);
    lan.lan.clearSent();
    // 2/1, still holding the turn it took on joining.
    ASSERT_TRUE(p(1).w().FormClose());
    // Read without running the clock: both messages must be out before FormClose returns.
    EXPECT_EQ(relaySent(1), (std::vector<std::string>{"next,2,1", "reave_last,2,1"}));
}

} // namespace
} // namespace mirelo::testing
