/*
 * Answers yes or no to what a peer's datagram may do, from addresses the caller passes in; nothing
 * is stored or changed here.
 */
#include "suite/lan/peer_rules.h"

#include "suite/lan/ip_address.h"

#include <algorithm>

namespace mirelo::lan {

bool namesItsRealSender(std::string_view namedSender, std::string_view datagramSender)
{
    return namedSender == datagramSender;
}

bool mayMoveOwnAddressTo(std::string_view proposed, std::string_view current,
                         const std::vector<std::string>& ownInterfaceAddresses)
{
    // Proposing the current address also gives false, so true means a real change.
    return proposed != current &&
           std::find(ownInterfaceAddresses.begin(), ownInterfaceAddresses.end(), proposed) != ownInterfaceAddresses.end();
}

bool mayReachDualStartPort(PortRole role, int localPort, std::string_view datagramSender)
{
    // For the text role the port is 6711 + 1200 = 7911; at any other local port every sender
    // passes this test.
    return localPort != dualStartPort(role) || datagramSender == "127.0.0.1";
}

bool mayChangeWindows(std::string_view sender, bool inMemberSlot, std::string_view ownAddress,
                      const std::vector<std::string>& ownInterfaceAddresses, bool sendToAll)
{
    if (sender.empty())
        return false;
    if (sender == "127.0.0.1" || inMemberSlot)
        return true;
    if (sendToAll && CheckIpAddress(sender) == 0 && IsUnicastAddress(sender) != 0 && CheckIpAddress(ownAddress) == 0 &&
        classfulBroadcast(ownAddress) == classfulBroadcast(sender))
        return true;
    return std::find(ownInterfaceAddresses.begin(), ownInterfaceAddresses.end(), sender) != ownInterfaceAddresses.end();
}

bool isCopyFromThisPc(std::string_view sender, bool copyingToThisPc)
{
    return copyingToThisPc && sender == "127.0.0.1";
}

} // namespace mirelo::lan
