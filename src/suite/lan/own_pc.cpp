#include "suite/lan/own_pc.h"

#include "platform/text/cp932.h"

namespace mirelo::lan {

int readOwnIpAddresses(sys::HostInfo& host, OwnPcView& view)
{
    if (!host.startNetworkLibrary())
        return 1;
    const std::optional<std::string> name = host.hostName();
    if (!name)
        return 0;
    view.setOwnName(*name);
    const sys::AddressLookup lookup = host.lookupAddresses();
    if (lookup.outcome == sys::AddressLookup::Outcome::NoData) {
        view.setAddressList({text::sj("0 またはDHCPサーバ")}, true);
    } else if (lookup.outcome == sys::AddressLookup::Outcome::Addresses && !lookup.addresses.empty()) {
        view.setOwnAddress(lookup.addresses.front());
        view.setAddressList(lookup.addresses, lookup.addresses.size() > 1);
    }
    return 0;
}

} // namespace mirelo::lan
