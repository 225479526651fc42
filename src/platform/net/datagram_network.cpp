/*
 * Turns dotted IPv4 text into a 32-bit number and back, with the first octet in the top byte, so
 * that callers can mask and shift addresses directly.
 */
#include "platform/net/datagram_network.h"

#include <cstdint>

namespace mirelo::net {

bool parseDottedIpv4(std::string_view text, std::uint32_t& out)
{
    // Four decimal octets of one to three digits, nothing else: no blanks,
    // no host names, no shortened forms such as "10.1".
    std::uint32_t value = 0;
    std::size_t pos = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return false;
            ++pos;
        }
        unsigned part = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 4) {
            part = part * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos;
            ++digits;
        }
        // The loop stops after a fourth digit, so part never passes 9999, and "1234" fails here by
        // its digit count.
        if (digits == 0 || digits > 3 || part > 255)
            return false;
        value = (value << 8) | part;
    }
    if (pos != text.size())
        return false;
    // out is written only on success.
    out = value;
    return true;
}

std::string formatDottedIpv4(std::uint32_t addr)
{
    return std::to_string((addr >> 24) & 0xFF) + "." + std::to_string((addr >> 16) & 0xFF) + "." +
           std::to_string((addr >> 8) & 0xFF) + "." + std::to_string(addr & 0xFF);
}

} // namespace mirelo::net
