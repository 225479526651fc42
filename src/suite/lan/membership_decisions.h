#pragma once
// What the membership receivers (search, answer, pairing and leave ports)
// do with a datagram, decided without touching anything: given the text,
// the address it really came from and what this PC holds, each function
// says what to do. The station carries the decision out (the slots, the
// replies, the log lines and the form's events), the same for every
// edition, and a fuzz target or a table of cases can ask the same
// functions without sockets or controls.

#include "suite/lan/member_table.h"
#include "suite/lan/membership_messages.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// What a receiver reads of this PC, taken just before the decision.
struct MembershipState {
    std::string ownAddress;
    int inputGroup = kFirstInputGroup;
    bool fixedMembers = false; // "ﾒﾝﾊﾞｰ固定"
    bool fixedPartner = false; // "ﾊﾟｰﾄﾅｰ固定"
    struct Slot {
        bool member = false;
        std::string address;
    };
    std::array<Slot, kMemberSlotCount> slots{};
    int partnerSlot = 0; // 1 to 8, 0 for none
    std::string partnerAddress;
    // The addresses an answer may move the own address to: this PC's
    // interface addresses, and whatever the edition adds (the global
    // address while it talks across the internet).
    std::vector<std::string> ownAddresses;

    int checkedSlotOf(std::string_view address) const;
    int firstFreeSlot() const;
    bool isPartner(std::string_view address) const;
};

// The state of a member table (the slots as the table reaches them).
template <MemberSlotAccess Slot>
MembershipState membershipStateOf(const MemberTable<Slot>& table)
{
    MembershipState s;
    for (int k = 0; k < kMemberSlotCount; ++k) {
        const Slot& slot = table[static_cast<std::size_t>(k)];
        s.slots[static_cast<std::size_t>(k)] = {slot.isMember(), slot.addressText()};
    }
    s.inputGroup = table.InputGroup;
    s.partnerSlot = table.partnerSet() ? table.PartnerSlot : 0;
    s.partnerAddress = table.PartnerAddress;
    return s;
}

// What a search request or an answer comes to.
enum class MembershipAction {
    Ignore,          // nothing at all
    LogBadAddress,   // one explanation-page line naming the field
    Register,        // a new member in `slot`, answered with a SearchAnswer
    AnswerKnown,     // a member held in `slot` asked again: answered again
    KnownNoReply,    // a member held in `slot` answered: nothing to send
    AnswerFull,      // every slot taken: a GroupFullAnswer (search port)
    DropFull,        // every slot taken: dropped without a word (answer port)
    GroupFull,       // a GroupFullAnswer for our search
};

struct MembershipDecision {
    MembershipAction action = MembershipAction::Ignore;
    // The datagram got past the switches: the edition's trace of what
    // was heard (and, on the search port, its found-list line) is due.
    bool heard = false;
    int slot = -1;             // 0-based, for Register, AnswerKnown, KnownNoReply
    std::string sender;        // the address the message names
    std::string name;          // the sender's name
    std::string addressForUs;  // an answer's second field
    std::string logField;      // LogBadAddress: the field at fault, as received
    std::string kind;          // a request's third field, as received
    // An answer moves the own address to the one the peer reached us at.
    std::optional<std::string> moveOwnAddressTo;
};

// Search port: a SearchRequest.
MembershipDecision decideSearchRequest(const MembershipState& state, std::string_view text,
                                       std::string_view fromAddress);
// Answer port: SearchAnswer, GroupFullAnswer, DirectSearchRequest.
MembershipDecision decideAnswer(const MembershipState& state, std::string_view text, std::string_view fromAddress);

// Pairing port.
enum class PairingAction {
    Ignore,
    LogBadAddress, // a sender that is not the datagram's own
    Pair,          // each slot in `slots` becomes the partner in turn
    Unpair,        // the partner's cancel: no partner any more
};
struct PairingDecision {
    PairingAction action = PairingAction::Ignore;
    // The present partnership ends (a cancel goes to the partner) first.
    bool cancelFirst = false;
    std::vector<int> slots; // 0-based, the checked slots holding the sender
    bool sendAccept = false; // a request wants its PartnerAccept
    std::string sender;
};
PairingDecision decidePairing(const MembershipState& state, std::string_view text, std::string_view fromAddress);

// Leave port: the slot to empty, or -1.
struct LeaveDecision {
    bool logBadAddress = false;
    // Past the switches and from its real sender: the edition's line is due.
    bool heard = false;
    int slot = -1;
    std::string sender;
};
LeaveDecision decideLeave(const MembershipState& state, std::string_view text, std::string_view fromAddress);

} // namespace mirelo::lan
