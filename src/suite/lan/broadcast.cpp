#include "suite/lan/broadcast.h"

#include "suite/lan/port_plan.h"

namespace mirelo::lan {

std::vector<std::string> broadcastAddresses(std::string_view address, sys::HostInfo& host)
{
    std::vector<std::string> out;
    std::string classful = classfulBroadcast(address);
    if (classful.empty())
        return out;
    out.push_back(std::move(classful));
    // From the system only: never from a datagram or a file.
    std::string own = host.interfaceBroadcast(std::string(address));
    if (!own.empty() && own != out.front())
        out.push_back(std::move(own));
    return out;
}

} // namespace mirelo::lan
