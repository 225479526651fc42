/*
 * Turns one received datagram and a snapshot of this PC's membership into a decision value; the
 * state is read and never changed. Each decide function first asks the switches, then parses the
 * text, compares the named sender with the address it came from, and only after that applies the
 * slot rules. A step that stops early returns the decision as filled so far, so an action nobody
 * set stays Ignore and a slot nobody found stays -1. Search requests and answers end in the same
 * register-or-answer rule, while pairing and leaving look only for slots already held.
 */
#include "suite/lan/membership_decisions.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/peer_rules.h"

namespace mirelo::lan {

// Only slots with the member flag count, so an address left in an unflagged slot is not found.
// With duplicates the lowest index wins.
int MembershipState::checkedSlotOf(std::string_view address) const
{
    for (int k = 0; k < kMemberSlotCount; ++k)
        if (slots[static_cast<std::size_t>(k)].member && slots[static_cast<std::size_t>(k)].address == address)
            return k;
    return -1;
}

// Free means the member flag is off; an address still standing in the slot does not keep it from
// being handed out.
int MembershipState::firstFreeSlot() const
{
    for (int k = 0; k < kMemberSlotCount; ++k)
        if (!slots[static_cast<std::size_t>(k)].member)
            return k;
    return -1;
}

bool MembershipState::isPartner(std::string_view address) const
{
    // partnerSlot counts from 1 and the array from 0: 8 reads slots[7]. The range check keeps the
    // index inside the array, and 0 means no partner even when partnerAddress still holds text.
    if (partnerSlot < 1 || partnerSlot > kMemberSlotCount)
        return false;
    return slots[static_cast<std::size_t>(partnerSlot - 1)].address == address || partnerAddress == address;
}

namespace {

MembershipDecision badAddress(MembershipDecision d, const std::string& field)
{
    d.action = MembershipAction::LogBadAddress;
    d.logField = field;
    return d;
}

// A member held already is answered when it asks; a new one takes the
// first free slot.
MembershipDecision registerOrAnswer(const MembershipState& state, MembershipDecision d, bool asks,
                                    MembershipAction whenFull)
{
    // The lookup comes before the search for a free slot, so a known address never takes a second
    // slot and is still answered when the table is full.
    if (const int known = state.checkedSlotOf(d.sender); known >= 0) {
        d.slot = known;
        d.action = asks ? MembershipAction::AnswerKnown : MembershipAction::KnownNoReply;
        return d;
    }
    const int free = state.firstFreeSlot();
    if (free < 0) {
        d.action = whenFull;
        return d;
    }
    d.slot = free;
    d.action = MembershipAction::Register;
    return d;
}

} // namespace

MembershipDecision decideSearchRequest(const MembershipState& state, std::string_view text,
                                       std::string_view fromAddress)
{
    MembershipDecision d;
    if (state.fixedMembers || CheckIpAddress(state.ownAddress) != 0)
        return d;
    d.heard = true;
    const MembershipParse<SearchRequest> parsed = parseSearchRequest(text);
    if (!parsed) {
        d.sender = parsed.drop().sender;
        return badAddress(d, parsed.drop().field);
    }
    const SearchRequest& m = *parsed;
    d.sender = m.sender;
    d.name = m.name;
    d.kind = m.kind;
    // Asked before the sender check, so our own broadcast ends as Ignore and never as a
    // bad-address line.
    if (m.sender == state.ownAddress)
        return d; // our own broadcast heard back
    if (!namesItsRealSender(m.sender, fromAddress))
        return badAddress(d, m.sender);
    if (!groupFieldMatches(m.group, state.inputGroup))
        return d;
    return registerOrAnswer(state, d, m.request, MembershipAction::AnswerFull);
}

MembershipDecision decideAnswer(const MembershipState& state, std::string_view text, std::string_view fromAddress)
{
    MembershipDecision d;
    if (state.fixedMembers)
        return d;
    d.heard = true;
    const MembershipParse<AnswerPortMessage> parsed = parseAnswerPortMessage(text);
    if (!parsed) {
        d.sender = parsed.drop().sender;
        return badAddress(d, parsed.drop().field);
    }
    const AnswerPortMessage& m = *parsed;
    d.sender = m.sender;
    d.name = m.name;
    d.addressForUs = m.addressForUs;
    if (!namesItsRealSender(m.sender, fromAddress))
        return badAddress(d, m.sender);
    // Returns before the own address can move or a slot be taken: the parser lets this kind
    // through without checking its addresses.
    if (m.kind == AnswerKind::GroupFull) {
        d.action = MembershipAction::GroupFull;
        return d;
    }
    // The state is const, so the move is tried on a copy. The comparison below must use the moved
    // address, or a message from our new address would be registered as another member. The move
    // stays in the decision even when a later step ignores the message.
    std::string own = state.ownAddress;
    if (mayMoveOwnAddressTo(m.addressForUs, own, state.ownAddresses)) {
        d.moveOwnAddressTo = m.addressForUs;
        own = m.addressForUs;
    }
    if (m.sender == own)
        return d; // this PC's own answer come back
    if (!groupFieldMatches(m.group, state.inputGroup))
        return d;
    // A full table stays silent here: the asker's search port answers
    // "full", not this one.
    return registerOrAnswer(state, d, m.kind == AnswerKind::DirectRequest, MembershipAction::DropFull);
}

PairingDecision decidePairing(const MembershipState& state, std::string_view text, std::string_view fromAddress)
{
    PairingDecision d;
    if (state.fixedPartner)
        return d;
    const MembershipParse<PartnerMessage> parsed = parsePartnerMessage(text);
    // Readable before the parse result is tested, because a dropped message carries its sender
    // too.
    d.sender = parsed.namedSender();
    // A forged sender is told whatever its message says.
    if (!namesItsRealSender(d.sender, fromAddress)) {
        d.action = PairingAction::LogBadAddress;
        return d;
    }
    if (!parsed)
        return d; // neither asks nor cancels
    const PartnerMessage& m = *parsed;
    const PairingStep step = pairingStepFor(partnerKindText(m.kind), state.isPartner(m.sender),
                                            state.checkedSlotOf(m.sender) >= 0, state.partnerSlot != 0);
    if (step == PairingStep::Ignore)
        return d;
    d.cancelFirst = step == PairingStep::CancelFirst;
    // Collects every flagged slot holding the sender, where checkedSlotOf would stop at the first:
    // an address in slots[1] and slots[4] gives {1, 4}.
    for (int k = 0; k < kMemberSlotCount; ++k)
        if (state.slots[static_cast<std::size_t>(k)].member && state.slots[static_cast<std::size_t>(k)].address == m.sender)
            d.slots.push_back(k);
    if (m.kind == PartnerKind::Request) {
        d.action = PairingAction::Pair;
        d.sendAccept = m.asksAnswer;
    } else {
        d.action = PairingAction::Unpair;
    }
    return d;
}

LeaveDecision decideLeave(const MembershipState& state, std::string_view text, std::string_view fromAddress)
{
    LeaveDecision d;
    if (CheckIpAddress(state.ownAddress) != 0 || state.fixedMembers)
        return d;
    const LeaveNotice m = parseLeaveNotice(text);
    d.sender = m.sender;
    if (!namesItsRealSender(m.sender, fromAddress)) {
        d.logBadAddress = true;
        return d;
    }
    // Set only once the sender has proved real, unlike on the search and answer ports. It can be
    // true with slot -1, when the sender holds no flagged slot.
    d.heard = true;
    // The station ends the partnership when the partner is the one who leaves.
    d.slot = state.checkedSlotOf(m.sender);
    return d;
}

} // namespace mirelo::lan
