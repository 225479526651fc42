#pragma once
// Where a broadcast goes. Every sender of the suite that addresses a whole
// network (the member search, send-to-all lines and edit commands, the
// liaison, ruby and correction broadcasts) asks here, so that no sender
// keeps a rule of its own.

#include "platform/sys/host_info.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// The addresses a broadcast toward the network of an address goes to: the
// classful broadcast first (what every peer of the suite expects), then the
// broadcast of this PC's interface that holds the address, taken from its
// netmask, when it differs. A subnetted LAN (10.1.2.0/24, 172.16.5.0/24)
// has no route to its classful broadcast, so only the second reaches the
// members there. An address no interface of this PC holds (a remote
// network's) gets its classful broadcast alone; a loopback one nothing.
std::vector<std::string> broadcastAddresses(std::string_view address, sys::HostInfo& host);

} // namespace mirelo::lan
