// Partner pairing and leaving the group: the buttons of the slots and the
// re-join steps. The pairing and leave messages and their receivers are the
// station's.
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
#include "suite/lan/ip_address.h"

namespace mirelo::display {

int Tvesk2e::CancelPartner() { return LanStation.cancelPartner(); }

void releasePartner(Tvesk2e& w) { w.Membership.releasePartner(); }

void Tvesk2e::requestButtonClick(int slot) { LanStation.requestButton(slot); }

void Tvesk2e::partnerButtonClick(int slot) { LanStation.partnerButton(slot); }

int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

void Tvesk2e::Button53Click() { Membership.leaveGroup(); }

void Tvesk2e::CheckBox22Click()
{
    ui::FontSpec font = CheckBox22->font();
    font.Color = CheckBox22->Checked() ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

// ---- the form's side of the re-join and leave steps

void MainStationView::showCaptionsWithoutPartner() { showMainCaption(w_, {}); }
void MainStationView::searchMembers() { w_.SearchMembers(); }

} // namespace mirelo::display
