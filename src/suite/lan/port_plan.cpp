#include "suite/lan/port_plan.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::lan {

const PortSpec& portSpec(PortRole role)
{
    for (const PortSpec& p : kPortPlan)
        if (p.role == role)
            return p;
    return kPortPlan[0];
}

int portFor(PortRole role, int channelIndex)
{
    const PortSpec& p = portSpec(role);
    return p.moves ? p.base + 100 * std::max(channelIndex, 0) : p.base;
}

std::string classfulBroadcast(std::string_view ownAddress)
{
    const std::vector<std::string> o = text::splitFields(ownAddress, '.');
    if (o.empty() || o[0] == "127")
        return {};
    const int v = text::strToIntDef(o[0], 0);
    const auto octet = [&](std::size_t i) { return i < o.size() ? o[i] : std::string(); };
    if (v >= 192)
        return octet(0) + "." + octet(1) + "." + octet(2) + ".255";
    if (v < 128)
        return octet(0) + ".255.255.255";
    return octet(0) + "." + octet(1) + ".255.255";
}

} // namespace mirelo::lan
