#pragma once
// The pre-roll cue of the older generation: the line number a roll of the
// manuscript pre-roll stands on, in decimal, one datagram on the cue port,
// no terminator. A PC that lets others move its roll scrolls to it.

#include <optional>
#include <string_view>

namespace mirelo::lan {

// A decimal integer of 32 bits, an optional sign and digits only (no
// blanks, no hexadecimal); nothing otherwise.
std::optional<int> decimalInteger(std::string_view text);

// The cue's line number (the text up to a first zero byte), or nothing
// when it is no decimal integer; whether the roll has that line is the
// receiver's business.
std::optional<int> parseLineCue(std::string_view datagram);

} // namespace mirelo::lan
