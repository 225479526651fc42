// The member table and the member search.
#include "display-edition/ip_address.h"
#include "display-edition/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

// All ticks go before any text, so no slot is still ticked as a member while its name or address
// goes empty; SendLeaveToMembers sends to the address of each ticked slot.
void Tvesk2e::clearMemberTable()
{
    for (MemberSlot& s : MemberTable)
        s.member->setChecked(false);
    for (MemberSlot& s : MemberTable)
        s.name->setText({});
    for (MemberSlot& s : MemberTable)
        s.address->setText({});
}

static Bytes searchRequest(const Tvesk2e& w)
{
    return w.Edit35->Text() + "," + w.Edit30->Text() + ",Req," + text::intToStr(w.InputGroup);
}

int Tvesk2e::BroadcastMemberSearch(const Bytes& address)
{
    if (CheckIpAddress(address) != 0) {
        warn(sj("相手のＩＰアドレスが間違っています。"));
        return 0;
    }
    // NMUDP8 is shared with SendMemberSearchTo, and each of the two sets the remote host anew just
    // before it sends. The result is 0 whether or not a search went out.
    NMUDP8->setRemoteHost(classfulBroadcast(address));
    NMUDP8->SendBuffer(searchRequest(*this));
    return 0;
}

int Tvesk2e::SendMemberSearchTo(const Bytes& address)
{
    NMUDP8->setRemoteHost(address);
    NMUDP8->SendBuffer(searchRequest(*this));
    return 0;
}

int Tvesk2e::SearchMembers()
{
    // This machine's own address is tested here first, so that a bad one gets the message about
    // one's own address and not the one about the other side's that BroadcastMemberSearch gives.
    if (CheckIpAddress(Edit35->Text()) != 0) {
        warn(sj("自分のＩＰアドレスが間違っています。"));
        return 0;
    }
    BroadcastMemberSearch(Edit35->Text());
    return 0;
}

void Tvesk2e::Button47Click() {}
void Tvesk2e::NMUDP8DataReceived(int, const std::string&, int) {}
void Tvesk2e::NMUDP6DataReceived(int, const std::string&, int) {}
void Tvesk2e::slotAddressChange(int) {}
void Tvesk2e::slotNameChange(int) {}
void Tvesk2e::CheckBox71Click() {}
void Tvesk2e::CheckBox72Click() {}
void Tvesk2e::remoteBoxChange() {}
int Tvesk2e::ChangeInputGroup() { return 0; }
void Tvesk2e::groupRadioClick(int) {}
void Tvesk2e::RadioButton12Click() {}
void Tvesk2e::ComboBox1Change() {}
void Tvesk2e::CheckBox41Click() {}

} // namespace mirelo::display
