#include "suite/lan/peer_rules.h"

#include <algorithm>

namespace mirelo::lan {

bool namesItsRealSender(std::string_view namedSender, std::string_view datagramSender)
{
    return namedSender == datagramSender;
}

bool mayMoveOwnAddressTo(std::string_view proposed, std::string_view current,
                         const std::vector<std::string>& ownInterfaceAddresses)
{
    return proposed != current &&
           std::find(ownInterfaceAddresses.begin(), ownInterfaceAddresses.end(), proposed) != ownInterfaceAddresses.end();
}

bool mayReachDualStartPort(PortRole role, int localPort, std::string_view datagramSender)
{
    return localPort != dualStartPort(role) || datagramSender == "127.0.0.1";
}

} // namespace mirelo::lan
