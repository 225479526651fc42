// The membership receivers' decisions over any text from any sender and
// any table: the first bytes set the table (which slots are checked, which
// hold the sender), the partner and the switches, the rest is the text. No
// decision may point at a slot that is not there, register into a taken
// slot, act for a sender the datagram did not come from, or move the own
// address anywhere but to this PC's own addresses.
#include "suite/lan/membership_decisions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_membership_decisions: %s\n", what);
    std::abort();
}

const std::string kOwn = "192.168.1.10";
const std::string kOwnToo = "10.0.0.5";

void checkMembership(const lan::MembershipState& s, const lan::MembershipDecision& d, const std::string& from)
{
    using A = lan::MembershipAction;
    const bool slotted = d.action == A::Register || d.action == A::AnswerKnown || d.action == A::KnownNoReply;
    if (slotted != (d.slot >= 0) || d.slot >= lan::kMemberSlotCount)
        fail("a slot that the action does not name");
    if (slotted || d.action == A::AnswerFull || d.action == A::DropFull || d.action == A::GroupFull)
        if (d.sender != from)
            fail("acted for a sender the datagram did not come from");
    if (d.action == A::Register && s.slots[static_cast<std::size_t>(d.slot)].member)
        fail("registered into a taken slot");
    if ((d.action == A::AnswerKnown || d.action == A::KnownNoReply) &&
        s.checkedSlotOf(d.sender) != d.slot)
        fail("a known member that is not in its slot");
    if (d.moveOwnAddressTo &&
        std::find(s.ownAddresses.begin(), s.ownAddresses.end(), *d.moveOwnAddressTo) == s.ownAddresses.end())
        fail("the own address moved to an address not this PC's");
    if (d.moveOwnAddressTo && d.sender != from)
        fail("a forged answer moved the own address");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x03\x01\x00\x00", 4) + "192.168.1.20,B,Req,1",
        std::string("\x01\x00\x01\x00", 4) + "192.168.1.20,192.168.1.10,B,Ans",
        std::string("\x01\x00\x01\x00", 4) + "192.168.1.20,10.0.0.5,B,Req",
        std::string("\xff\x00\x00\x00", 4) + "192.168.1.20,192.168.1.10,B,Ful",
        std::string("\x01\x01\x01\x01", 4) + "192.168.1.20,192.168.1.10,B,Req-Partner,Req",
        std::string("\x01\x01\x01\x02", 4) + "192.168.1.20,192.168.1.10,B,Can-Partner,Ans",
        std::string("\x01\x01\x00\x03", 4) + "192.168.1.20,B,\x97\xa3\x92\x45",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // Byte 0: checked slots; byte 1: slots holding the sender; byte 2:
    // partner slot (low nibble), fixed members (0x10), fixed partner
    // (0x20), sender forged (0x40); byte 3: the port.
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    const lan::MembershipFields f(text);
    const std::string named = f[0];
    const std::string from = (data[2] & 0x40) ? std::string("192.168.1.99") : named;
    lan::MembershipState s;
    s.ownAddress = kOwn;
    s.ownAddresses = {kOwn, kOwnToo};
    for (int k = 0; k < lan::kMemberSlotCount; ++k)
        s.slots[static_cast<std::size_t>(k)] = {((data[0] >> k) & 1) != 0,
                                                ((data[1] >> k) & 1) ? named : "192.168.1." + std::to_string(30 + k)};
    s.partnerSlot = (data[2] & 0x0f) % 9;
    s.fixedMembers = (data[2] & 0x10) != 0;
    s.fixedPartner = (data[2] & 0x20) != 0;

    switch (data[3] & 3) {
    case 0: checkMembership(s, lan::decideSearchRequest(s, text, from), from); break;
    case 1: checkMembership(s, lan::decideAnswer(s, text, from), from); break;
    case 2: {
        const lan::PairingDecision d = lan::decidePairing(s, text, from);
        if ((d.action == lan::PairingAction::Pair || d.action == lan::PairingAction::Unpair) && d.sender != from)
            fail("paired with a sender the datagram did not come from");
        for (int k : d.slots)
            if (k < 0 || k >= lan::kMemberSlotCount || !s.slots[static_cast<std::size_t>(k)].member ||
                s.slots[static_cast<std::size_t>(k)].address != d.sender)
                fail("paired a slot that does not hold the sender");
        if (s.fixedPartner && d.action != lan::PairingAction::Ignore)
            fail("a fixed partner moved");
        if (d.action == lan::PairingAction::Pair && d.cancelFirst && s.isPartner(d.sender) && f[3] == "Req-Partner")
            fail("the partner's own request cancelled the partnership");
        break;
    }
    case 3: {
        const lan::LeaveDecision d = lan::decideLeave(s, text, from);
        if (d.slot >= 0 && (d.sender != from || !s.slots[static_cast<std::size_t>(d.slot)].member))
            fail("emptied a slot for another's leave notice");
        break;
    }
    }
    return 0;
}
