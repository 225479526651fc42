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

} // namespace mirelo::lan
