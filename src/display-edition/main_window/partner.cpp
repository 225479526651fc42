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
    const int former = MemberTable.endPartnership();
    if (former >= 0 && CheckIpAddress(MemberTable[former].addressText()) == 0) {
        NMUDP4->setRemoteHost(MemberTable[former].addressText());
        NMUDP4->SendBuffer(pairingMessage(former, kCanPartner, kPairAns));
    }
    return 0;
}

void Tvesk2e::releasePartner()
{
    CheckBox7->setChecked(false);
    CancelPartner();
    showMainCaption({});
}

void Tvesk2e::requestButtonClick(int slot)
{
    if (CheckBox7->Checked() || !MemberTable[slot].member->Checked())
        return;
    CancelPartner();
    MemberTable.forgetPartner();
    SendPartnerRequest(slot);
}

void Tvesk2e::partnerButtonClick(int slot)
{
    if (CheckBox7->Checked())
        return;
    MemberSlot& s = MemberTable[slot];
    s.showAsPartner(false);
    MemberTable.forgetPartner();
    if (s.isMember()) {
        NMUDP4->setRemoteHost(s.address->Text());
        NMUDP4->SendBuffer(pairingMessage(slot, kCanPartner, kPairAns));
    }
}

// Pairing port: PartnerRequest, PartnerAccept, PartnerCancel (sender, the
// address it holds for us, name, kind, direction).
void Tvesk2e::NMUDP4DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readDatagram(*NMUDP4, PortRole::Pairing, byteCount);
    if (!text || CheckBox7->Checked())
        return;
    const MembershipFields f(*text);
    const Bytes& sender = f[0];
    const Bytes& kind = f[3];
    if (!acceptNamedSender(sender, fromAddress))
        return;
    const PairingStep step = MemberTable.pairingStep(sender, kind);
    if (step == PairingStep::Ignore)
        return;
    if (step == PairingStep::CancelFirst) {
        MemberTable.HasPartner = false;
        CancelPartner();
    }

    for (int k : MemberTable.checkedSlotsOf(sender)) {
        if (kind == kReqPartner) {
            NMUDP2->setRemoteHost(sender);
            MemberTable.makePartner(k);
            ShowCaptions();
            if (f[4] == kPairReq) {
                NMUDP4->setRemoteHost(sender);
                NMUDP4->SendBuffer(pairingMessage(k, kReqPartner, kPairAns));
            }
        } else if (kind == kCanPartner) {
            MemberTable.forgetPartner();
            showMainCaption({});
        }
    }
    // The mark goes with the partnership, also when the partner's slot was
    // emptied before its cancel came.
    if (!MemberTable.HasPartner)
        showMainCaption({});
}

int Tvesk2e::SendLeaveToMembers()
{
    sendToMembers(*NMUDP10, buildLeaveNotice(Edit35->Text(), Edit30->Text()));
    return 0;
}

void Tvesk2e::Button53Click()
{
    releasePartner();
    CheckBox6->setChecked(true);
    SendLeaveToMembers();
    MemberTable.clear();
}

// Leave port: a LeaveNotice (address, name, "離脱"); only the address counts.
void Tvesk2e::NMUDP10DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readDatagram(*NMUDP10, PortRole::Leave, byteCount);
    if (!text || CheckIpAddress(Edit35->Text()) != 0 || CheckBox6->Checked())
        return;
    const MembershipFields f(*text);
    if (!acceptNamedSender(f[0], fromAddress))
        return;
    MemberTable.removeMember(f[0]);
}

void Tvesk2e::CheckBox22Click()
{
    ui::FontSpec font = CheckBox22->font();
    font.Color = CheckBox22->Checked() ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

} // namespace mirelo::display
