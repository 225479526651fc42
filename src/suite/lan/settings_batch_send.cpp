#include "suite/lan/settings_batch_send.h"

#include "suite/lan/receive_limits.h"
#include "suite/settings/remote_batch.h"

namespace mirelo::lan {

bool settingsBatchFits(const Station& station, const std::vector<std::string>& setLines)
{
    for (const std::string& line : setLines)
        if (!fitsReceivers(PortRole::Monitor, station.encipherIfOn(line)))
            return false;
    return true;
}

bool sendSettingsBatch(Station& station, const std::vector<std::string>& setLines)
{
    // The partner applies a batch as a whole: one line its monitor port
    // would drop must not leave the rest to apply without it.
    if (!settingsBatchFits(station, setLines))
        return false;
    station.sendToPartnerMonitor(settings::batchHeaderLine());
    for (const std::string& line : setLines)
        station.sendToPartnerMonitor(line);
    station.sendToPartnerMonitor(std::string(settings::kBatchEnd));
    return true;
}

} // namespace mirelo::lan
