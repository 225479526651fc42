#pragma once
// What the receivers of a port take, as every sender must check it: a
// datagram that every receiver drops is refused at the sender, with a
// message, rather than sent.

#include "suite/lan/port_plan.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::lan {

// The most bytes a datagram of the role may hold for every edition's
// receiver of it to take it whole: below each plan's drop limit and within
// its read size.
std::size_t mostReceivedBytes(PortRole role);
// Whether the datagram (as it leaves, after the cipher) is taken whole.
bool fitsReceivers(PortRole role, std::string_view datagram);

// What a sender is told when it refuses (CP932).
std::string tooLongToSendMessage();

} // namespace mirelo::lan
