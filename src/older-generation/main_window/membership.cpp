// The input groups Ａ班..Ｚ班, and the membership steps as the station takes
// them: the search, the partner's cancel, the leave notice, the relay's
// sender and the captions that name the partner.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::older {

using text::sj;

namespace {

// The "再" button's letter of a group from Ｇ班 on.
const char* const kLaterGroupLetters = "GHIJKLMNOPQRSTUVWXYZ";
const char* const kFirstGroupLetters = "ABCDEF";

} // namespace

// RadioButton6Click .. RadioButton11Click
void Tvesk2e::groupRadioClick(int group)
{
    if (CheckBox46->Checked())
        Button13->setCaption(Bytes(1, kFirstGroupLetters[group - 1]));
    MemberTable.InputGroup = group;
    ChangeInputGroup();
}

void Tvesk2e::RadioButton12Click()
{
    // A typed text that names no item counts as "Ｇ班".
    const int index = std::max(ComboBox1->ItemIndex(), 0);
    if (CheckBox46->Checked())
        Button13->setCaption(Bytes(1, kLaterGroupLetters[index]));
    MemberTable.InputGroup = index + 7;
    ChangeInputGroup();
}

void Tvesk2e::ComboBox1Change()
{
    if (RadioButton12->Checked())
        RadioButton12Click();
}

// Also clears "ﾒﾝﾊﾞｰ固定  "; nothing but the group number without an own
// address.
void Tvesk2e::ChangeInputGroup() { Membership.changeGroup(); }

int Tvesk2e::SearchMembers()
{
    LanStation.searchMembers();
    return 0;
}

int Tvesk2e::CancelPartner() { return LanStation.cancelPartner(); }

int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

void Tvesk2e::SendRelayMessage(const Bytes& text) { LanStation.sendToMembers(lan::PortRole::Relay, text); }

void Tvesk2e::ShowPartnerCaptions()
{
    if (MemberTable.HasPartner && MemberTable.partnerSet())
        ShowBaseCaptions("  <" + MemberSlots[static_cast<std::size_t>(MemberTable.PartnerSlot - 1)].name->Text() + ">");
    else
        ShowBaseCaptions();
}

} // namespace mirelo::older
