// Leaving the group: "お休み", the leave notice's work box and its lines.
// The notice, its receiver and the partner that leaves are the station's.
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/station_view.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::UncheckForwards()
{
    CheckBox19->setChecked(false);
    for (MemberSlot& s : MemberSlots)
        s.forward->setChecked(false);
}

// The partner released, the table held against every search and emptied,
// the members told: until "メンバーを捜す" or a channel or group change.
void Tvesk2e::Button53Click()
{
    Membership.leaveGroup();
    UncheckForwards();
}

void Tvesk2e::LogLeaveTraffic(lan::LeaveTrace trace, const Bytes& text)
{
    if (trace == lan::LeaveTrace::Sent) {
        Edit72->setText(text);
        AppendCommLog(sj("離脱送信："), text);
        return;
    }
    AppendCommLog(sj("離脱ＢＣ受信："), text);
}

// The slot's forward check goes with it.
void MainStationView::memberLeft(int slot) { w_.MemberSlots[static_cast<std::size_t>(slot)].forward->setChecked(false); }

void MainStationView::leaveTraffic(lan::LeaveTrace trace, const std::string& text) { w_.LogLeaveTraffic(trace, text); }

} // namespace mirelo::older
