#include "suite/lan/monitor_send.h"

#include "suite/lan/monitor_texts.h"

namespace mirelo::lan {

void sendMonitorTexts(Station& station, const KeyReleaseMonitor& release, std::string_view eraseMark)
{
    if (station.members().HasPartner)
        station.sendToPartnerMonitor(buildMonitorText(release.input, release.releasedKey));
    if (!release.memberMonitoring)
        return;
    const std::string row = buildMemberMonitorText(release.ownAddress, release.input, release.releasedKey, eraseMark);
    station.sendToMembers(PortRole::MemberMonitor, station.encipherIfOn(row));
}

} // namespace mirelo::lan
