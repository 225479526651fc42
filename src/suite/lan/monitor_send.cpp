#include "suite/lan/monitor_send.h"

#include "suite/lan/monitor_texts.h"
#include "suite/lan/text_line.h"

namespace mirelo::lan {

void sendMonitorTexts(Station& station, const KeyReleaseMonitor& release, std::string_view eraseMark)
{
    if (station.members().HasPartner)
        station.sendToPartnerMonitor(buildMonitorText(release.input, release.releasedKey));
    if (!release.memberMonitoring)
        return;
    std::string row;
    if (firstLineEmpty(release.input) && isEraseKey(release.releasedKey)) {
        row = std::string(release.ownAddress) + "," + std::string(eraseMark);
    } else {
        row = buildMemberMonitorText(release.ownAddress, release.input, release.releasedKey);
    }
    station.sendToMembers(PortRole::MemberMonitor, station.encipherIfOn(row));
}

} // namespace mirelo::lan
