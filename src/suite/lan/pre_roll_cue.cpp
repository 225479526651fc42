/*
 * Reads the line number out of a cue datagram through one strict decimal parser, which the relay
 * messages share.
 */
#include "suite/lan/pre_roll_cue.h"

#include <charconv>

namespace mirelo::lan {

std::optional<int> decimalInteger(std::string_view s)
{
    // from_chars accepts a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    const std::string_view digits = !s.empty() && s.front() == '-' ? s.substr(1) : s;
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // 2147483648 passes the digit check above and is refused here as out of range.
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<int> parseLineCue(std::string_view datagram)
{
    return decimalInteger(datagram.substr(0, datagram.find('\0')));
}

} // namespace mirelo::lan
