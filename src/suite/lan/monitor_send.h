#pragma once
// The live monitors after a key release in an input part, the same road in
// every edition: the unfinished input to the partner's monitor part, and,
// while member monitoring is on, the inputter's row to every checked
// member's eight-person monitor, both through the station.

#include "suite/lan/station.h"

#include <string_view>

namespace mirelo::lan {

struct KeyReleaseMonitor {
    std::string_view ownAddress; // the own-address box
    std::string_view input;      // the input part's whole text
    int releasedKey = 0;         // virtual-key code
    bool memberMonitoring = false;
};

// eraseMark: what the member rows show for an input erased to an empty
// first line (each edition sends its own).
void sendMonitorTexts(Station& station, const KeyReleaseMonitor& release, std::string_view eraseMark);

} // namespace mirelo::lan
