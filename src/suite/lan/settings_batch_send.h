#pragma once
// A batch of remote settings to the partner's monitor port: the header
// line, each "$set$" line as a datagram of its own, then "$end$", which the
// partner applies as a whole. Every edition's remote buttons send through
// it. Before the first pairing there is no partner and nothing goes out.

#include "suite/lan/station.h"

#include <string>
#include <vector>

namespace mirelo::lan {

// setLines: whole datagrams, "$set$" included, without the header and the
// end line, which this frames them with. False, and nothing sent, when a
// line of it would be too long for the partner's monitor port as it leaves
// (the sender then shows tooLongToSendMessage()).
bool sendSettingsBatch(Station& station, const std::vector<std::string>& setLines);
// Whether every line of the batch, as it leaves now (the cipher as it
// stands), is taken whole by the partner's monitor port. A batch sent line
// by line over time is checked so before its first line goes.
bool settingsBatchFits(const Station& station, const std::vector<std::string>& setLines);

} // namespace mirelo::lan
