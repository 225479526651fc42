// Partner pairing and leaving the group: the buttons of the slots and the
// re-join steps. The pairing and leave messages and their receivers are the
// station's.
#include "display-edition/main_window/main_window.h"

namespace mirelo::display {

int Tvesk2e::CancelPartner() { return LanStation.cancelPartner(); }

void releasePartner(Tvesk2e& w)
{
    w.CheckBox7->setChecked(false);
    w.CancelPartner();
    showMainCaption(w, {});
}

void Tvesk2e::requestButtonClick(int slot)
{
    if (CheckBox7->Checked() || !MemberSlots[slot].member->Checked())
        return;
    CancelPartner();
    MemberTable.forgetPartner();
    LanStation.sendPartnerRequest(slot);
}

void Tvesk2e::partnerButtonClick(int slot)
{
    if (CheckBox7->Checked())
        return;
    LanStation.dropPartnerSlot(slot);
}

int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

void Tvesk2e::Button53Click()
{
    releasePartner(*this);
    CheckBox6->setChecked(true);
    SendLeaveToMembers();
    MemberTable.clear();
}

void Tvesk2e::CheckBox22Click()
{
    ui::FontSpec font = CheckBox22->font();
    font.Color = CheckBox22->Checked() ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

} // namespace mirelo::display
