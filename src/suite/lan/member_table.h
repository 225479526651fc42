#pragma once
// The member table: the eight slots of the input group, with the partner
// and the group number, and the rules every receiver and sender of the
// membership messages shares.
//
// The slots themselves live where an edition keeps them: in the display
// edition they are controls (member check "仲間", address box, name box,
// request button "なってよ！" and partner button "パートナー"), and the
// user may change them by hand at any time. So the table does not copy
// them; it reaches each slot through the few operations of
// MemberSlotAccess, which the edition implements over its controls (and a
// test over plain fields). The partner state and the group are plain
// values and live here.

#include "suite/lan/membership_messages.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

inline constexpr int kMemberSlotCount = 8;
inline constexpr int kFirstInputGroup = 1;
inline constexpr int kLastInputGroup = 26;

// One slot as the table sees it.
template <class S>
concept MemberSlotAccess = requires(S& s, const S& c, const std::string& text, bool on) {
    { c.isMember() } -> std::convertible_to<bool>;    // member check set
    { c.addressText() } -> std::convertible_to<std::string>;
    { c.nameText() } -> std::convertible_to<std::string>;
    s.setMember(on);
    s.setAddressText(text);
    s.setNameText(text);
    // While the slot is the partner its partner button shows instead of
    // its request button.
    s.showAsPartner(on);
};

// What the pairing-port receiver does with a message, before it looks for
// the sender's slots.
enum class PairingStep {
    Ignore,      // nothing changes
    Handle,      // carried out as it stands
    CancelFirst, // the current partnership ends first, then it is carried out
};

// The pairing rules of MemberTable::pairingStep, over what they read.
inline PairingStep pairingStepFor(std::string_view kind, bool fromPartner, bool fromMember, bool partnerSet)
{
    if (kind != kReqPartner && kind != kCanPartner)
        return PairingStep::Ignore;
    if (!fromPartner && !fromMember)
        return PairingStep::Ignore;
    if (partnerSet && !fromPartner && kind == kCanPartner)
        return PairingStep::Ignore;
    if (fromPartner && kind == kReqPartner)
        return PairingStep::Handle;
    return PairingStep::CancelFirst;
}

template <MemberSlotAccess Slot>
class MemberTable {
public:
    Slot& operator[](std::size_t k) { return slots_[k]; }
    const Slot& operator[](std::size_t k) const { return slots_[k]; }
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    static constexpr std::size_t size() { return kMemberSlotCount; }

    // The input group, kFirstInputGroup to kLastInputGroup; the group
    // field of the search request.
    int InputGroup = kFirstInputGroup;
    // Slot number (1 to 8) of the partner, 0 for none.
    int PartnerSlot = 0;
    // A partner is set: the monitor text goes to it.
    bool HasPartner = false;
    // The partner's address when the partnership was made: a leave notice
    // may empty its slot before its cancel arrives, and the cancel must
    // still be known as the partner's.
    std::string PartnerAddress;

    // ---- slots

    // The first checked slot (0-based) holding the address, or -1.
    int checkedSlotOf(std::string_view address) const
    {
        for (int k = 0; k < kMemberSlotCount; ++k)
            if (slots_[k].isMember() && slots_[k].addressText() == address)
                return k;
        return -1;
    }

    // Every checked slot holding the address, in slot order.
    std::vector<int> checkedSlotsOf(std::string_view address) const
    {
        std::vector<int> out;
        for (int k = 0; k < kMemberSlotCount; ++k)
            if (slots_[k].isMember() && slots_[k].addressText() == address)
                out.push_back(k);
        return out;
    }

    // The first slot holding the address, checked or not, or -1.
    int slotWithAddress(std::string_view address) const
    {
        for (int k = 0; k < kMemberSlotCount; ++k)
            if (slots_[k].addressText() == address)
                return k;
        return -1;
    }

    // A slot is free when its member check is clear, whatever its boxes
    // still hold. The first free one, or -1.
    int firstFreeSlot() const
    {
        for (int k = 0; k < kMemberSlotCount; ++k)
            if (!slots_[k].isMember())
                return k;
        return -1;
    }

    // The addresses every sender to the members walks, in slot order.
    std::vector<std::string> memberAddresses() const
    {
        std::vector<std::string> out;
        for (const Slot& s : slots_)
            if (s.isMember())
                out.push_back(s.addressText());
        return out;
    }

    // Empties the table: every member check, then every name, then every
    // address.
    void clear()
    {
        for (Slot& s : slots_)
            s.setMember(false);
        for (Slot& s : slots_)
            s.setNameText({});
        for (Slot& s : slots_)
            s.setAddressText({});
    }

    // A search request or answer from a peer. A known member keeps its
    // slot and its name as first heard, and is answered only when it asks;
    // a new one takes the first free slot and is answered. With every slot
    // taken nothing changes.
    enum class Registration { Known, Added, Full };
    struct Answer {
        Registration registration;
        int slot;    // the peer's slot (0-based), -1 when full
        bool answer; // a search answer goes to the slot's address
    };
    Answer answerOrRegister(const std::string& peer, const std::string& name, bool asks)
    {
        if (const int known = checkedSlotOf(peer); known >= 0)
            return {Registration::Known, known, asks};
        const int free = firstFreeSlot();
        if (free < 0)
            return {Registration::Full, -1, false};
        Slot& s = slots_[free];
        s.setAddressText(peer);
        s.setNameText(name);
        s.setMember(true);
        return {Registration::Added, free, true};
    }

    // A leave notice: the first checked slot of the address is unchecked
    // and emptied (name, then address). The slot, or -1.
    int removeMember(const std::string& address)
    {
        const int k = checkedSlotOf(address);
        if (k < 0)
            return -1;
        slots_[k].setMember(false);
        slots_[k].setNameText({});
        slots_[k].setAddressText({});
        return k;
    }

    // ---- partner

    bool partnerSet() const { return PartnerSlot >= 1 && PartnerSlot <= kMemberSlotCount; }

    // Whether the address is the current partner's, by its slot or by the
    // address kept when the partnership was made.
    bool isPartner(std::string_view address) const
    {
        return partnerSet() && (slots_[PartnerSlot - 1].addressText() == address || PartnerAddress == address);
    }

    // Slot k (0-based) becomes the partner.
    void makePartner(int k)
    {
        slots_[k].showAsPartner(true);
        HasPartner = true;
        PartnerSlot = k + 1;
        PartnerAddress = slots_[k].addressText();
    }

    // No partner any more; the slots' buttons stay as they are.
    void forgetPartner()
    {
        PartnerSlot = 0;
        HasPartner = false;
    }

    // Ends the partnership: the partner's slot shows its request button
    // again and no partner is left. The former partner's slot (0-based),
    // to be told, or -1.
    int endPartnership()
    {
        int former = -1;
        if (partnerSet()) {
            former = PartnerSlot - 1;
            slots_[former].showAsPartner(false);
        }
        forgetPartner();
        return former;
    }

    // The pairing rules, for a message of kind (its fourth field) from a
    // sender whose address the message names truly:
    // - a kind the pairing does not name ("Req-Partner", "Can-Partner")
    //   changes nothing: it is neither a request nor a cancel, and a peer of
    //   another build must not end a partnership by speaking of something
    //   else;
    // - only the partner or a member may change anything: a stranger on the
    //   channel would otherwise end every partnership it likes;
    // - a cancel from anybody but the partner, while a partner is set, is
    //   the late answer of a former partner to our own cancel and must not
    //   end the partnership made since;
    // - a request or accept from the partner re-affirms the partnership:
    //   ending it first would make two sides that asked each other at the
    //   same moment cancel each other on the crossing accepts;
    // - everything else ends the current partnership first.
    PairingStep pairingStep(std::string_view sender, std::string_view kind) const
    {
        return pairingStepFor(kind, isPartner(sender), checkedSlotOf(sender) >= 0, partnerSet());
    }

private:
    std::array<Slot, kMemberSlotCount> slots_{};
};

} // namespace mirelo::lan
