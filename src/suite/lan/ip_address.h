#pragma once
// The address checks used by every sender and receiver.

#include <string_view>

namespace mirelo::lan {

// 0 valid, 1 malformed, 2 empty. Four dot-separated groups of decimal
// digits, the first 1 to 255 and not 127, the others 0 to 255, each judged
// by its value ("0000000001.2.3.4" is valid).
int CheckIpAddress(std::string_view address);

// 0 when the text is a broadcast address by its groups (compared as text),
// else 1.
int IsUnicastAddress(std::string_view address);

} // namespace mirelo::lan
