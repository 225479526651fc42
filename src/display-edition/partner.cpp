// Partner pairing and leaving the group.
#include "display-edition/ip_address.h"
#include "display-edition/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

// The slot counts from 0 here, while PartnerSlot counts from 1 and is 0 when there is no partner.
Bytes Tvesk2e::pairingMessage(int slot, const char* kind, const char* direction) const
{
    return Edit35->Text() + "," + MemberTable[slot].address->Text() + "," + Edit30->Text() + "," + kind + "," +
           direction;
}

void Tvesk2e::SendPartnerRequest(int slot)
{
    NMUDP4->setRemoteHost(MemberTable[slot].address->Text());
    NMUDP4->SendBuffer(pairingMessage(slot, "Req-Partner", "Req"));
}

int Tvesk2e::CancelPartner()
{
    // With PartnerSlot 3 the table entry is 2. A bad address only stops the message: the slot's
    // controls and the pairing state are reset all the same, so a partner can be dropped locally
    // without being told.
    if (PartnerSlot >= 1 && PartnerSlot <= 8) {
        const int k = PartnerSlot - 1;
        const bool send = CheckIpAddress(MemberTable[k].address->Text()) == 0;
        Bytes cancel;
        if (send) {
            NMUDP4->setRemoteHost(MemberTable[k].address->Text());
            cancel = pairingMessage(k, "Can-Partner", "Ans");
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

int Tvesk2e::SendLeaveToMembers()
{
    // The notice is the same for each member, so it is built once; the host changes per ticked
    // slot, as NMUDP10 holds one at a time.
    const Bytes notice = Edit35->Text() + "," + Edit30->Text() + "," + sj("離脱");
    for (MemberSlot& s : MemberTable) {
        if (!s.member->Checked())
            continue;
        NMUDP10->setRemoteHost(s.address->Text());
        NMUDP10->SendBuffer(notice);
    }
    return 0;
}

void Tvesk2e::Button53Click() {}
void Tvesk2e::NMUDP4DataReceived(int, const std::string&, int) {}
void Tvesk2e::NMUDP10DataReceived(int, const std::string&, int) {}

} // namespace mirelo::display
