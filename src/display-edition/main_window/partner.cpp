// Partner pairing and leaving the group.
#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "suite/lan/membership_messages.h"

namespace mirelo::display {

Bytes Tvesk2e::pairingMessage(int slot, std::string_view kind, std::string_view direction) const
{
    return buildPairingMessage(Edit35->Text(), MemberTable[slot].address->Text(), Edit30->Text(), kind, direction);
}

void Tvesk2e::SendPartnerRequest(int slot)
{
    NMUDP4->setRemoteHost(MemberTable[slot].address->Text());
    NMUDP4->SendBuffer(pairingMessage(slot, kReqPartner, kPairReq));
}

int Tvesk2e::CancelPartner()
{
    if (PartnerSlot >= 1 && PartnerSlot <= 8) {
        const int k = PartnerSlot - 1;
        const bool send = CheckIpAddress(MemberTable[k].address->Text()) == 0;
        Bytes cancel;
        if (send) {
            NMUDP4->setRemoteHost(MemberTable[k].address->Text());
            cancel = pairingMessage(k, kCanPartner, kPairAns);
        }
        MemberTable[k].request->setVisible(true);
        MemberTable[k].partner->setVisible(false);
        if (send)
            NMUDP4->SendBuffer(cancel);
    }
    PartnerSlot = 0;
    HasPartner = false;
    return 0;
}

void Tvesk2e::releasePartner()
{
    CheckBox7->setChecked(false);
    CancelPartner();
    PartnerSlot = 0;
    showMainCaption({});
    HasPartner = false;
}

void Tvesk2e::requestButtonClick(int slot)
{
    if (CheckBox7->Checked() || !MemberTable[slot].member->Checked())
        return;
    CancelPartner();
    PartnerSlot = 0;
    HasPartner = false;
    SendPartnerRequest(slot);
}

void Tvesk2e::partnerButtonClick(int slot)
{
    if (CheckBox7->Checked())
        return;
    MemberSlot& s = MemberTable[slot];
    s.request->setVisible(true);
    s.partner->setVisible(false);
    PartnerSlot = 0;
    HasPartner = false;
    if (s.member->Checked()) {
        NMUDP4->setRemoteHost(s.address->Text());
        NMUDP4->SendBuffer(pairingMessage(slot, kCanPartner, kPairAns));
    }
}

// Pairing port: PartnerRequest, PartnerAccept, PartnerCancel (sender, the
// address it holds for us, name, kind, direction).
void Tvesk2e::NMUDP4DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readMembershipText(*NMUDP4, PortRole::Pairing, byteCount);
    if (!text || CheckBox7->Checked())
        return;
    const MembershipFields f(*text);
    const Bytes& sender = f[0];
    const Bytes& kind = f[3];
    if (!acceptNamedSender(sender, fromAddress))
        return;
    const bool partnerSet = PartnerSlot >= 1 && PartnerSlot <= 8;
    const bool fromPartner =
        partnerSet && (MemberTable[PartnerSlot - 1].address->Text() == sender || PartnerAddress == sender);
    // Only the partner or a member may end the partnership: a stranger on
    // the channel changes nothing.
    if (!fromPartner && checkedSlotOf(sender) < 0)
        return;
    // A cancel concerns the partnership of its sender. From a former
    // partner it is the late answer to our own cancel (we moved on to a
    // new partner meanwhile), and it must not end the new partnership.
    if (partnerSet && !fromPartner && kind == kCanPartner)
        return;
    // A request or accept from the partner we already have re-affirms the
    // partnership. Ending it first would make two sides that asked each
    // other at the same moment cancel each other on the crossing accepts.
    if (!(fromPartner && kind == kReqPartner)) {
        HasPartner = false;
        CancelPartner();
    }

    for (int k = 0; k < 8; ++k) {
        MemberSlot& s = MemberTable[k];
        if (!s.member->Checked() || s.address->Text() != sender)
            continue;
        if (kind == kReqPartner) {
            s.request->setVisible(false);
            s.partner->setVisible(true);
            NMUDP2->setRemoteHost(s.address->Text());
            HasPartner = true;
            PartnerSlot = k + 1;
            PartnerAddress = s.address->Text();
            ShowCaptions();
            if (f[4] == kPairReq) {
                NMUDP4->setRemoteHost(s.address->Text());
                NMUDP4->SendBuffer(pairingMessage(k, kReqPartner, kPairAns));
            }
        } else if (kind == kCanPartner) {
            HasPartner = false;
            PartnerSlot = 0;
            showMainCaption({});
        }
    }
    // The mark goes with the partnership, also when the partner's slot was
    // emptied before its cancel came.
    if (!HasPartner)
        showMainCaption({});
}

int Tvesk2e::SendLeaveToMembers()
{
    const Bytes notice = buildLeaveNotice(Edit35->Text(), Edit30->Text());
    for (MemberSlot& s : MemberTable) {
        if (!s.member->Checked())
            continue;
        NMUDP10->setRemoteHost(s.address->Text());
        NMUDP10->SendBuffer(notice);
    }
    return 0;
}

void Tvesk2e::Button53Click()
{
    releasePartner();
    CheckBox6->setChecked(true);
    SendLeaveToMembers();
    clearMemberTable();
}

// Leave port: a LeaveNotice (address, name, "離脱"); only the address counts.
void Tvesk2e::NMUDP10DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readMembershipText(*NMUDP10, PortRole::Leave, byteCount);
    if (!text || CheckIpAddress(Edit35->Text()) != 0 || CheckBox6->Checked())
        return;
    const MembershipFields f(*text);
    if (!acceptNamedSender(f[0], fromAddress))
        return;
    const int k = checkedSlotOf(f[0]);
    if (k < 0)
        return;
    MemberTable[k].member->setChecked(false);
    MemberTable[k].name->setText({});
    MemberTable[k].address->setText({});
}

void Tvesk2e::CheckBox22Click()
{
    ui::FontSpec font = CheckBox22->font();
    font.Color = CheckBox22->Checked() ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

} // namespace mirelo::display
