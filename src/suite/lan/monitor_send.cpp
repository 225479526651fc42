#include "suite/lan/monitor_send.h"

#include "suite/lan/monitor_texts.h"
#include "suite/lan/receive_limits.h"

namespace mirelo::lan {

void sendMonitorTexts(Station& station, const KeyReleaseMonitor& release, std::string_view eraseMark)
{
    // Both monitors follow the typing key by key: a text too long for them
    // is left out quietly (the line is refused, with its message, when it
    // is sent), not told at every key.
    if (station.members().HasPartner) {
        const std::string text = buildMonitorText(release.input, release.releasedKey);
        if (fitsReceivers(PortRole::Monitor, station.encipherIfOn(text)))
            station.sendToPartnerMonitor(text);
    }
    if (!release.memberMonitoring)
        return;
    const std::string row = buildMemberMonitorText(release.ownAddress, release.input, release.releasedKey, eraseMark);
    const std::string datagram = station.encipherIfOn(row);
    if (fitsReceivers(PortRole::MemberMonitor, datagram))
        station.sendToMembers(PortRole::MemberMonitor, datagram);
}

} // namespace mirelo::lan
