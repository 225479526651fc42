/*
 * Turns the state of the form's controls into the values a station asks for, reading them afresh
 * at each call.
 */
#include "suite/lan/forms/station_controls.h"

#include <algorithm>

namespace mirelo::lan::forms {

RemoteNetworks ControlStationView::remoteNetworks() const
{
    // The values are matched by position, so their order must follow the members of
    // RemoteNetworks.
    return {c_.searchRemote->Checked(), c_.remoteDirect->Checked(), c_.warnings->Checked(),
            {c_.remoteAddresses[0]->Text(), c_.remoteAddresses[1]->Text(), c_.remoteAddresses[2]->Text()}};
}

int ControlStationView::channel() const { return std::max(c_.channel->ItemIndex(), 0); }

} // namespace mirelo::lan::forms
