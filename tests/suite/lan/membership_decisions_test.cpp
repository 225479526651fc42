// What the membership receivers decide, one table per port: the same
// functions both editions' stations carry out.
#include "suite/lan/membership_decisions.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::lan {
namespace {

using text::sj;
using A = MembershipAction;

constexpr const char* kOwn = "192.168.1.10";
// No slot in state() holds this address, so a message from it is a newcomer's; the rows about
// members use .30 instead.
constexpr const char* kPeer = "192.168.1.20";

// This PC at .10 in group 1, with .30 in slot 1 and .31 (unchecked) in
// slot 2; full: every slot checked.
MembershipState state(bool full = false)
{
    MembershipState s;
    s.ownAddress = kOwn;
    // Two own addresses, the first of them current. The second gives the own-address test another
    // interface of this PC to move to.
    s.ownAddresses = {kOwn, "10.0.0.5"};
    s.slots[0] = {true, "192.168.1.30"};
    // An unchecked slot counts as free although it still holds an address. That is why newcomers
    // below are expected at index 1, the first unchecked slot after the member at index 0.
    s.slots[1] = {false, "192.168.1.31"};
    // Overwrites the two slots above as well, with .40, .41 and so on. kPeer is in none of them,
    // so a full-group row cannot turn into a known-member row.
    if (full)
        for (int k = 0; k < kMemberSlotCount; ++k)
            s.slots[static_cast<std::size_t>(k)] = {true, "192.168.1." + std::to_string(40 + k)};
    return s;
}

// One row type for both port tables, filled by position: a row that sets a late member such as
// full has to spell out the ones before it, hence the -1 and {} in the rows.
struct Case {
    const char* what;
    std::string text;
    std::string from = kPeer;
    A action;
    // Zero-based index into slots; -1 is expected where the decision names no slot.
    int slot = -1;
    std::string logField = {};
    bool full = false;
    bool fixedMembers = false;
    // Only the search test copies this into the state, so setting it in an answer row would change
    // nothing.
    std::string ownAddress = kOwn;
};

// A sender in a checked slot gives AnswerKnown when the third field is Req and KnownNoReply
// otherwise; a newcomer gets the first free slot, or AnswerFull when none is left. An absent group
// and an empty one differ: "B,Req" ends before the group field and registers, while "B,Req,"
// carries an empty fourth field that matches no group.
TEST(MembershipDecisions, SearchRequests)
{
    const std::vector<Case> cases = {
        {"a new asker takes the first free slot", "192.168.1.20,B,Req,1", kPeer, A::Register, 1},
        {"the group field absent is every group", "192.168.1.20,B,Req", kPeer, A::Register, 1},
        {"an empty group field is none", "192.168.1.20,B,Req,", kPeer, A::Ignore},
        {"another group", "192.168.1.20,B,Req,3", kPeer, A::Ignore},
        {"a member asks again", "192.168.1.30,C,Req,1", "192.168.1.30", A::AnswerKnown, 0},
        {"a member without Req", "192.168.1.30,C,Ans,1", "192.168.1.30", A::KnownNoReply, 0},
        {"every slot taken", "192.168.1.20,B,Req,1", kPeer, A::AnswerFull, -1, {}, true},
        {"our own broadcast heard back", "192.168.1.10,A,Req,1", kOwn, A::Ignore},
        {"a bad sender address is logged", "999.1.1.1,B,Req,1", kPeer, A::LogBadAddress, -1, "999.1.1.1"},
        {"a forged sender is logged", "192.168.1.50,B,Req,1", kPeer, A::LogBadAddress, -1, "192.168.1.50"},
        {"members held", "192.168.1.20,B,Req,1", kPeer, A::Ignore, -1, {}, false, true},
        {"no own address", "192.168.1.20,B,Req,1", kPeer, A::Ignore, -1, {}, false, false, "x"},
    };
    for (const Case& c : cases) {
        MembershipState s = state(c.full);
        s.fixedMembers = c.fixedMembers;
        s.ownAddress = c.ownAddress;
        const MembershipDecision d = decideSearchRequest(s, c.text, c.from);
        EXPECT_EQ(d.action, c.action) << c.what;
        EXPECT_EQ(d.slot, c.slot) << c.what;
        EXPECT_EQ(d.logField, c.logField) << c.what;
        // heard does not follow the action: ignored, logged and full rows expect it true too, even
        // our own broadcast. It is false only where members are held or the own address is not a
        // real one.
        EXPECT_EQ(d.heard, !c.fixedMembers && c.ownAddress == kOwn) << c.what;
    }
}

// Here the second field is the address the sender used for us, and it is checked like the first.
// Only the word Req brings the group field into play. A newcomer's answer to a full group gives
// DropFull, where the search port would give AnswerFull.
TEST(MembershipDecisions, AnswerPort)
{
    const std::vector<Case> cases = {
        {"an answer registers its sender", "192.168.1.20,192.168.1.10,B,Ans", kPeer, A::Register, 1},
        {"any word but Ful registers alike", "192.168.1.20,192.168.1.10,B,Hello", kPeer, A::Register, 1},
        {"a known member answering", "192.168.1.30,192.168.1.10,C,Ans", "192.168.1.30", A::KnownNoReply, 0},
        {"a known member's direct request", "192.168.1.30,192.168.1.10,C,Req,1", "192.168.1.30", A::AnswerKnown, 0},
        {"a direct request of another group", "192.168.1.20,192.168.1.10,B,Req,3", kPeer, A::Ignore},
        {"a direct request with an empty group", "192.168.1.20,192.168.1.10,B,Req,", kPeer, A::Ignore},
        {"the ninth answerer is dropped silently", "192.168.1.20,192.168.1.10,B,Ans", kPeer, A::DropFull, -1, {},
         true},
        {"a full answer", "192.168.1.20,192.168.1.10,B,Ful", kPeer, A::GroupFull},
        {"a bad second field is logged", "192.168.1.20,1.2.3,B,Ans", kPeer, A::LogBadAddress, -1, "1.2.3"},
        {"a forged sender is logged", "192.168.1.50,192.168.1.10,B,Ans", kPeer, A::LogBadAddress, -1,
         "192.168.1.50"},
        {"members held", "192.168.1.20,192.168.1.10,B,Ans", kPeer, A::Ignore, -1, {}, false, true},
    };
    for (const Case& c : cases) {
        MembershipState s = state(c.full);
        s.fixedMembers = c.fixedMembers;
        const MembershipDecision d = decideAnswer(s, c.text, c.from);
        EXPECT_EQ(d.action, c.action) << c.what;
        EXPECT_EQ(d.slot, c.slot) << c.what;
        EXPECT_EQ(d.logField, c.logField) << c.what;
    }
}

TEST(MembershipDecisions, AnAnswerMovesTheOwnAddressOnlyToAnotherOfThisPcsAddresses)
{
    struct Move {
        const char* what;
        std::string addressForUs;
        std::string global;
        // nullopt means the decision leaves the own address alone, which is expected both for the
        // current address and for one this PC does not have.
        std::optional<std::string> moved;
    };
    const std::vector<Move> moves = {
        {"the same address", kOwn, {}, std::nullopt},
        {"another own interface", "10.0.0.5", {}, "10.0.0.5"},
        {"a third PC's address", "192.168.1.77", {}, std::nullopt},
        {"the global address while the edition names it", "203.0.113.9", "203.0.113.9", "203.0.113.9"},
    };
    for (const Move& m : moves) {
        MembershipState s = state();
        // The global address is accepted only because it is listed among the own addresses here;
        // unlisted, it would be in the position of the third PC's address in the row above.
        if (!m.global.empty())
            s.ownAddresses.push_back(m.global);
        const MembershipDecision d = decideAnswer(s, "192.168.1.20," + m.addressForUs + ",B,Ans", kPeer);
        EXPECT_EQ(d.moveOwnAddressTo, m.moved) << m.what;
    }
    // This PC's own answer come back: the address moves, nobody registers.
    MembershipState s = state();
    // The sender field and the datagram's source agree, so this is no forged sender, and the state
    // still has .10 as its own address when the call starts.
    const MembershipDecision own = decideAnswer(s, "10.0.0.5,10.0.0.5,A,Ans", "10.0.0.5");
    EXPECT_EQ(own.moveOwnAddressTo, "10.0.0.5");
    EXPECT_EQ(own.action, A::Ignore);
}

// partnerSlot counts from one, with 0 for no partner: m1 sits in slots[0] and is the partner when
// partnerSlot is 1. cancelFirst is expected for a request from anyone but the current partner,
// even when there is no partner yet, and for the partner's own cancel.
TEST(MembershipDecisions, Pairing)
{
    struct P {
        const char* what;
        std::string text;
        std::string from;
        int partnerSlot;
        PairingAction action;
        bool cancelFirst;
        bool accept;
    };
    // The last field separates a request, which wants an accept, from the accept itself. Were an
    // accept answered too, two stations would go on accepting each other.
    const std::string req = ",192.168.1.10,C,Req-Partner,Req";
    const std::string acc = ",192.168.1.10,C,Req-Partner,Ans";
    const std::string can = ",192.168.1.10,C,Can-Partner,Ans";
    const std::string m1 = "192.168.1.30", m3 = "192.168.1.32", stranger = "192.168.1.99";
    const std::vector<P> cases = {
        {"a member's request is accepted", m1 + req, m1, 0, PairingAction::Pair, true, true},
        {"an accept is not answered", m1 + acc, m1, 0, PairingAction::Pair, true, false},
        {"another member's request ends the partnership first", m3 + req, m3, 1, PairingAction::Pair, true, true},
        {"the partner's request does not cancel it", m1 + req, m1, 1, PairingAction::Pair, false, true},
        {"the partner's cancel", m1 + can, m1, 1, PairingAction::Unpair, true, false},
        {"another member's cancel leaves the partnership", m3 + can, m3, 1, PairingAction::Ignore, false, false},
        {"a stranger changes nothing", stranger + req, stranger, 1, PairingAction::Ignore, false, false},
        {"a forged sender is logged", m1 + req, m3, 1, PairingAction::LogBadAddress, false, false},
        {"a word that neither asks nor cancels", m1 + ",192.168.1.10,C,Hello,Req", m1, 1, PairingAction::Ignore,
         false, false},
    };
    for (const P& c : cases) {
        MembershipState s = state();
        // Adds a second checked member, so that a request from a member who is not the partner can
        // be told from a stranger's.
        s.slots[2] = {true, m3};
        s.partnerSlot = c.partnerSlot;
        const PairingDecision d = decidePairing(s, c.text, c.from);
        EXPECT_EQ(d.action, c.action) << c.what;
        EXPECT_EQ(d.cancelFirst, c.cancelFirst) << c.what;
        EXPECT_EQ(d.sendAccept, c.accept) << c.what;
    }
    // The same request is paired in the first row, so the fixed partner alone accounts for the
    // Ignore.
    MembershipState fixed = state();
    fixed.fixedPartner = true;
    EXPECT_EQ(decidePairing(fixed, m1 + req, m1).action, PairingAction::Ignore) << "a fixed partner";
}

// The slot returned is a zero-based index, unlike partnerSlot, and -1 means nobody is removed. The
// sender must sit in a checked slot and match the datagram's source.
TEST(MembershipDecisions, Leave)
{
    const std::string leave = sj(",C,離脱");
    MembershipState s = state();
    EXPECT_EQ(decideLeave(s, "192.168.1.30" + leave, "192.168.1.30").slot, 0);
    EXPECT_EQ(decideLeave(s, "192.168.1.31" + leave, "192.168.1.31").slot, -1) << "an unchecked slot stays";
    // The text names the member .30 but the datagram comes from .20. Without the comparison any PC
    // could remove a member by naming it.
    const LeaveDecision forged = decideLeave(s, "192.168.1.30" + leave, kPeer);
    EXPECT_TRUE(forged.logBadAddress);
    EXPECT_EQ(forged.slot, -1);
    s.fixedMembers = true;
    EXPECT_EQ(decideLeave(s, "192.168.1.30" + leave, "192.168.1.30").slot, -1) << "members held";
}

} // namespace
} // namespace mirelo::lan
