#include "suite/lan/monitor_send.h"

#include "suite/lan/monitor_texts.h"
#include "suite/lan/receive_limits.h"

namespace mirelo::lan {

void sendMonitorTexts(Station& station, const KeyReleaseMonitor& release, std::string_view eraseMark)
{
    if (station.members().HasPartner)
        station.sendToPartnerMonitor(buildMonitorText(release.input, release.releasedKey));
    if (!release.memberMonitoring)
        return;
    const std::string row = buildMemberMonitorText(release.ownAddress, release.input, release.releasedKey, eraseMark);
    // Sent key by key, as the typing goes: a row too long for the members'
    // monitors is left out quietly (the line is refused, with its message,
    // when it is sent), not told at every key.
    const std::string datagram = station.encipherIfOn(row);
    if (fitsReceivers(PortRole::MemberMonitor, datagram))
        station.sendToMembers(PortRole::MemberMonitor, datagram);
}

} // namespace mirelo::lan
