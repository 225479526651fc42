#include "suite/lan/settings_batch_send.h"

#include "suite/settings/remote_batch.h"

namespace mirelo::lan {

void sendSettingsBatch(Station& station, const std::vector<std::string>& setLines)
{
    station.sendToPartnerMonitor(settings::batchHeaderLine());
    for (const std::string& line : setLines)
        station.sendToPartnerMonitor(line);
    station.sendToPartnerMonitor(std::string(settings::kBatchEnd));
}

} // namespace mirelo::lan
