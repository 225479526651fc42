// Remote settings on the monitor port: the partner's batch, collected by
// the station, applied here, and the redraw after it unless the batch held
// setting 137.
#include "older-generation/main_window/main_window.h"

namespace mirelo::older {

void Tvesk2e::ApplyRemoteBatch(std::vector<std::string> lines)
{
    SettingsMemo->clear();
    SettingsApplier.applyBatch(std::move(lines));
    if (RedrawAfterBatch) {
        RedrawScreen1();
        RedrawScreen2();
    } else {
        RedrawAfterBatch = true;
    }
}

// The least form of the remote-settings page's paced send, until that page
// is built: the call is counted.
void Tvesk2e::StartSendAllSettings() { ++StartSendAllSettingsCalls; }

} // namespace mirelo::older
