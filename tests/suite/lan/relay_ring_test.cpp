// The relay ring's rules: its messages, and rings of PCs that hear each
// other's relay messages in the order they were sent.
#include "suite/lan/relay_ring.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::lan {
namespace {

TEST(RelayMessage, ReadsThreeFieldsWithDecimalNumbersAndDropsTheRest)
{
    struct Case {
        std::string text;
        std::optional<RelayMessage> message;
    };
    const Case cases[] = {
        {"new,1,1", RelayMessage{"new", 1, 1}},
        {"next_ok,3,-2", RelayMessage{"next_ok", 3, -2}},
        // Only the first three fields count.
        {"reave,2,3,junk,more", RelayMessage{"reave", 2, 3}},
        {"whatever,4,5", RelayMessage{"whatever", 4, 5}},
        {"next,1", std::nullopt},
        {"next", std::nullopt},
        {"", std::nullopt},
        {"next,x,1", std::nullopt},
        {"next,1,", std::nullopt},
        {"next,$10,1", std::nullopt},
        {"next,0x1,1", std::nullopt},
        {"next, 1,1", std::nullopt},
        {"next,1,99999999999", std::nullopt},
        {"next,-,1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRelayMessage(c.text), c.message) << c.text;
    EXPECT_EQ(relayText("next_next", 2, 1), "next_next,2,1");
}

// PCs 0..n-1; what one sends, every other PC in the ring hears, in order.
struct Ring {
    std::vector<RelayRing> pcs;
    std::vector<bool> in;
    std::vector<int> committed; // turns taken with text typed
    std::vector<bool> typed;
    std::vector<int> pushedOut;
    std::deque<std::pair<int, std::string>> air;
    int datagrams = 0;

    explicit Ring(int n) : pcs(n), in(n, false), committed(n, 0), typed(n, false), pushedOut(n, 0) {}

    void send(int from, const std::string& text) { air.push_back({from, text}); }
    void join(int k)
    {
        in[k] = true;
        pcs[k] = joinedRing();
        send(k, joinText());
    }
    void leave(int k)
    {
        for (const std::string& t : leaveTexts(pcs[k]))
            send(k, t);
        pcs[k] = {};
        in[k] = false;
    }
    void key(int k)
    {
        if (const auto t = passTurnText(pcs[k]))
            send(k, *t);
    }
    // Delivers until quiet, or until the bound.
    bool settle(int bound = 1000)
    {
        while (!air.empty()) {
            if (++datagrams > bound)
                return false;
            const auto [from, text] = air.front();
            air.pop_front();
            const std::optional<RelayMessage> m = parseRelayMessage(text);
            for (std::size_t k = 0; k < pcs.size(); ++k) {
                if (static_cast<int>(k) == from || !in[k] || !m)
                    continue;
                const RelayDecision d = decideRelay(pcs[k], *m);
                pcs[k] = d.ring;
                if (d.takeTurn && typed[k]) {
                    ++committed[k];
                    typed[k] = false;
                }
                if (d.pushedOut)
                    ++pushedOut[k];
                for (const std::string& t : d.sends)
                    send(static_cast<int>(k), t);
            }
        }
        return true;
    }
    std::pair<int, int> at(int k) const { return {pcs[k].position, pcs[k].next}; }
};

TEST(RelayRing, JoinsOneByOneSortThePlacesAndALeaveClosesTheGap)
{
    Ring r(3);
    r.join(0);
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.pcs[0], (RelayRing{1, 1, true}));
    // Alone: its "next" reaches nobody, and it keeps the turn.
    r.key(0);
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.pcs[0], (RelayRing{1, 1, true}));

    r.join(1);
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.at(0), (std::pair{2, 1}));
    EXPECT_EQ(r.at(1), (std::pair{1, 2}));

    r.join(2);
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.at(2), (std::pair{1, 2}));
    EXPECT_EQ(r.at(1), (std::pair{2, 3}));
    EXPECT_EQ(r.at(0), (std::pair{3, 1}));

    // The second place leaves: the old third becomes second and stays the
    // last; the first keeps next 2, which is now that PC.
    r.leave(1);
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.at(0), (std::pair{2, 1}));
    EXPECT_EQ(r.at(2), (std::pair{1, 2}));
}

TEST(RelayRing, TheTurnGoesRoundAndTheLeavingHolderPassesItFirst)
{
    Ring r(3);
    for (int k : {0, 1, 2}) {
        r.join(k);
        ASSERT_TRUE(r.settle());
    }
    // Every joiner took the turn; the holders give it up on their
    // follower's "next_ok". Start clean: only place 1 (PC 2) holds it.
    for (int k : {0, 1, 2})
        r.pcs[k].turn = k == 2;
    r.typed = {true, true, true};
    r.key(2); // place 1 -> place 2 (PC 1)
    ASSERT_TRUE(r.settle());
    EXPECT_TRUE(r.pcs[1].turn);
    EXPECT_FALSE(r.pcs[2].turn);
    EXPECT_EQ(r.committed, (std::vector<int>{0, 1, 0}));
    r.key(1); // place 2 -> place 3 (PC 0)
    ASSERT_TRUE(r.settle());
    EXPECT_TRUE(r.pcs[0].turn);
    EXPECT_EQ(r.committed, (std::vector<int>{1, 1, 0}));
    // The last passes to the first; nothing more was typed there but by
    // PC 2, which commits.
    r.key(0);
    ASSERT_TRUE(r.settle());
    EXPECT_TRUE(r.pcs[2].turn);
    EXPECT_EQ(r.committed, (std::vector<int>{1, 1, 1}));

    // The holder leaves: "next" before "reave", so the follower holds it.
    const std::vector<std::string> texts = leaveTexts(r.pcs[2]);
    EXPECT_EQ(texts, (std::vector<std::string>{"next,1,2", "reave,1,2"}));
    r.leave(2);
    ASSERT_TRUE(r.settle());
    EXPECT_TRUE(r.pcs[1].turn);
    EXPECT_EQ(r.at(1), (std::pair{1, 2}));
    EXPECT_EQ(r.at(0), (std::pair{2, 1}));
}

TEST(RelayRing, TakingTheTurnAnswersOkThenNextNext)
{
    const RelayDecision d = decideRelay({2, 3, false}, {"next", 1, 2});
    EXPECT_TRUE(d.takeTurn);
    EXPECT_EQ(d.holder, 2);
    EXPECT_EQ(d.ring, (RelayRing{2, 3, true}));
    EXPECT_EQ(d.sends, (std::vector<std::string>{"next_ok,2,3", "next_next,2,3"}));
    EXPECT_TRUE(decideRelay({3, 1, false}, {"next_next", 2, 3}).getReady);
    EXPECT_FALSE(decideRelay({3, 1, false}, {"next_next", 2, 2}).getReady);
    // Not its place: nothing.
    const RelayDecision other = decideRelay({3, 1, false}, {"next", 1, 2});
    EXPECT_FALSE(other.takeTurn);
    EXPECT_TRUE(other.sends.empty());
}

TEST(RelayRing, TheTenthJoinerPushesTheLastOutOfTheRing)
{
    Ring r(10);
    for (int k = 0; k < 10; ++k) {
        r.join(k);
        ASSERT_TRUE(r.settle());
        for (int j = 0; j < 10; ++j)
            r.pcs[j].turn = false;
    }
    // The first joiner was pushed to the tenth place.
    EXPECT_EQ(r.pushedOut[0], 1);
    EXPECT_EQ(r.pcs[0].position, kRelayPushedOut);
    std::vector<int> places;
    for (int k = 1; k < 10; ++k)
        places.push_back(r.pcs[k].position);
    EXPECT_EQ(places, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The ninth place is the last again.
    EXPECT_EQ(r.at(1), (std::pair{9, 1}));
    // A pushed-out PC takes no place from a later "new".
    EXPECT_EQ(decideRelay({10, 1, false}, {"new", 10, 11}).ring, (RelayRing{10, 1, false}));
}

TEST(RelayRing, TwoPcsWithEqualPlacesSettleWithinFortyDatagrams)
{
    // Two PCs joined at the same moment in front of a third: both at 1
    // before the last at 2.
    Ring r(4);
    r.in = {true, true, true, false};
    r.pcs[0] = {1, 2, false};
    r.pcs[1] = {1, 2, false};
    r.pcs[2] = {2, 1, false};
    r.join(3);
    EXPECT_TRUE(r.settle(40));
    for (const RelayRing& p : r.pcs) {
        EXPECT_GE(p.position, 1);
        EXPECT_LE(p.position, kRelayPushedOut);
    }
}

TEST(RelayRing, AReaveNeverTakesAPlaceBelowOne)
{
    EXPECT_EQ(decideRelay({1, 2, false}, {"reave", 0, 1}).ring, (RelayRing{1, 2, false}));
    EXPECT_EQ(decideRelay({1, 1, false}, {"reave", 0, 1}).ring, (RelayRing{1, 1, false}));
    // The place after the leaver moves down and passes the leave on with
    // its numbers as they were.
    const RelayDecision d = decideRelay({3, 4, false}, {"reave", 2, 3});
    EXPECT_EQ(d.ring, (RelayRing{2, 3, false}));
    EXPECT_EQ(d.sends, (std::vector<std::string>{"reave,3,4"}));
    EXPECT_EQ(decideRelay({2, 3, false}, {"reave_last", 3, 1}).ring, (RelayRing{2, 1, false}));
}

} // namespace
} // namespace mirelo::lan
