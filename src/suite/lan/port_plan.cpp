/*
 * Looks up ports in an edition's plan and derives broadcast addresses from the own address. The
 * free functions always use the display plan; another edition's ports come from calling its own
 * PortPlan.
 */
#include "suite/lan/port_plan.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::lan {

namespace {

// Each plan names every base port as the suite's list does.
constexpr bool basesAgree(std::span<const PortSpec> plan)
{
    for (const PortSpec& p : plan)
        if (p.base != basePort(p.role))
            return false;
    return true;
}
// A base port changed in only one of the tables stops the build here.
static_assert(basesAgree(kPortPlan));
static_assert(basesAgree(kInputPortPlan));
static_assert(basesAgree(kOlderPorts));

} // namespace

const PortSpec* PortPlan::find(PortRole role) const
{
    for (const PortSpec& p : ports)
        if (p.role == role)
            return &p;
    return nullptr;
}

int PortPlan::portFor(PortRole role, int channelIndex) const
{
    const PortSpec* p = find(role);
    if (!p)
        return basePort(role);
    // On channel index 2 a moving text port is 6711 + 200 = 6911; there is no upper check on the
    // index.
    return p->moves ? p->base + 100 * std::max(channelIndex, 0) : p->base;
}

const PortSpec& portSpec(PortRole role)
{
    const PortSpec* p = kDisplayPortPlan.find(role);
    return p ? *p : kPortPlan[0];
}

int portFor(PortRole role, int channelIndex) { return kDisplayPortPlan.portFor(role, channelIndex); }

std::string classfulBroadcast(std::string_view ownAddress)
{
    const std::vector<std::string> o = text::splitFields(ownAddress, '.');
    if (o.empty() || o[0] == "127")
        return {};
    // A first octet that is no number counts as 0 and so takes the below-128 form.
    const int v = text::strToIntDef(o[0], 0);
    const auto octet = [&](std::size_t i) { return i < o.size() ? o[i] : std::string(); };
    if (v >= 192)
        return octet(0) + "." + octet(1) + "." + octet(2) + ".255";
    if (v < 128)
        return octet(0) + ".255.255.255";
    return octet(0) + "." + octet(1) + ".255.255";
}

} // namespace mirelo::lan
