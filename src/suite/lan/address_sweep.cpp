/*
 * Steps through host numbers by plain text work on the address; the caller carries the count
 * between steps.
 */
#include "suite/lan/address_sweep.h"

namespace mirelo::lan {

std::string sweepPrefixOf(std::string_view ownAddress)
{
    int dots = 0;
    for (std::size_t i = 0; i < ownAddress.size(); ++i)
        if (ownAddress[i] == '.' && ++dots == 3)
            return std::string(ownAddress.substr(0, i));
    return std::string(ownAddress);
}

// An address under three characters is taken whole.
std::string sweepHeadOf(std::string_view ownAddress) { return std::string(ownAddress.substr(0, 3)); }

SweepStep nextSweepStep(int count, std::string_view prefix, std::string_view head, std::string_view ownAddress)
{
    SweepStep s;
    s.count = count + 1;
    // Count 253 gives target 254; count 254 gives 255, which ends the sweep and returns 0, so the
    // next starts at 1.
    if (s.count >= kSweepEnd || head == "127") {
        s.count = 0;
        s.ended = true;
        return s;
    }
    s.target = std::string(prefix) + "." + std::to_string(s.count);
    s.send = s.target != ownAddress;
    return s;
}

} // namespace mirelo::lan
