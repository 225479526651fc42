#pragma once
// The address checks used by every sender and receiver.

#include <string>
#include <string_view>

namespace mirelo::lan {

// 0 valid, 1 malformed, 2 empty. Four dot-separated groups of decimal
// digits, the first 1 to 255 and not 127, the others 0 to 255, each judged
// by its value ("0000000001.2.3.4" is valid).
int CheckIpAddress(std::string_view address);

// 0 when the text is a broadcast address by its groups (compared as text),
// else 1.
int IsUnicastAddress(std::string_view address);

// What an address of another network is checked for before anything goes
// to it: the results of CheckIpAddress (0 usable, 1 malformed, 2 empty),
// then 4 for a multicast or reserved address (first group 224 or more) and,
// while refuseLocal, 3 for a private address (10.x, 172.16-31.x,
// 192.168.x).
int CheckGlobalIpAddress(std::string_view address, bool refuseLocal);
// The message of a result other than 0, the box's label first (CP932).
std::string globalAddressMessage(int result, std::string_view label);

// An address CheckIpAddress accepts, written as the socket layer takes it:
// each group's value without leading zeros ("001.002.003.004" gives
// "1.2.3.4"). A sender keeps the text as typed and sends to this.
std::string canonicalAddress(std::string_view address);

} // namespace mirelo::lan
