#pragma once
// The ruby pair on the ruby port: the base text, ",", the reading, in CP932,
// one pair a datagram (enciphered by the station while the comm cipher is
// on). A receiver splits at the first comma; a second comma ends the
// reading and what follows it is ignored.

#include <string>
#include <string_view>

namespace mirelo::lan {

struct RubyPair {
    std::string base;
    std::string reading;
};

std::string encodeRubyPair(std::string_view base, std::string_view reading);
// A text without a comma is all base, with an empty reading; a missing
// field is empty.
RubyPair decodeRubyPair(std::string_view text);

// Why a base or reading typed at the sender cannot go: a half-width comma
// would split the pair elsewhere at every receiver, and a backquote (as a
// character, not a trail byte) would open or close a tag in the middle of
// the markup. A line break or another control byte (a NUL ends the text the
// display box holds) would break the display's line it goes into: the edit
// boxes cannot hold one, and a received pair with one is dropped.
enum class RubyPartFault { None, Comma, Backquote, LineBreak };
RubyPartFault rubyPartFault(std::string_view part);

} // namespace mirelo::lan
