// The member table, the partner and the leave notices, as far as start-up
// and closing need them: each forwards to the station, which owns the
// table and the messages.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

void Tvesk2e::wireMembership() {}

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

} // namespace mirelo::input
