// Partner pairing and leaving the group: the request and cancel buttons of
// the eight slots (and their mirrors on the eight-person monitor),
// CancelPartner, the captions that name the partner, "お休み" and the re-join
// steps. The pairing and leave messages and their receivers are the station's.
#include "input-edition/main_window/main_window.h"

#include "input-edition/main_window/station_view.h"

namespace mirelo::input {

int Tvesk2e::CancelPartner() { return LanStation.cancelPartner(); }

void Tvesk2e::RequestPartnerSlot(int k) { LanStation.requestButton(k); }

void Tvesk2e::CancelPartnerSlot(int k) { LanStation.partnerButton(k); }

void Tvesk2e::ShowPartnerCaptions()
{
    // The name as it stands when the partnership starts; a later edit of
    // the name box leaves the captions alone.
    if (MemberTable.HasPartner && MemberTable.partnerSet())
        ShowBaseCaptions("  <" + MemberSlots[static_cast<std::size_t>(MemberTable.PartnerSlot - 1)].name->Text() + ">");
    else
        ShowBaseCaptions();
}

void MainStationView::partnerChanged() { w_.ShowPartnerCaptions(); }

void Tvesk2e::Button53Click() { Membership.leaveGroup(); }

int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

// ---- the form's side of the re-join and leave steps

void MainStationView::showCaptionsWithoutPartner() { w_.ShowBaseCaptions(); }
void MainStationView::searchMembers() { w_.SearchMembers(); }

} // namespace mirelo::input
