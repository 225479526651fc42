#include "platform/sys/host_info.h"

#include "platform/text/cp932.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace mirelo::sys {

namespace {

class SystemHostInfo final : public HostInfo {
public:
    std::optional<std::string> hostName() override
    {
        const QString name = QHostInfo::localHostName();
        if (name.isEmpty())
            return std::nullopt;
        return text::fromQString(name);
    }

    AddressLookup lookupAddresses() override
    {
        // The interfaces that are up, not the host name's resolution: on
        // Debian the name resolves to 127.0.1.1, which no peer can reach.
        std::vector<std::string> outside;
        std::vector<std::string> loopback;
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& iface : interfaces) {
            const auto flags = iface.flags();
            if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
                continue;
            const auto entries = iface.addressEntries();
            for (const QNetworkAddressEntry& entry : entries) {
                const QHostAddress ip = entry.ip();
                if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                    continue;
                const std::string dotted = ip.toString().toStdString();
                auto& list = ip.isLoopback() ? loopback : outside;
                if (std::find(list.begin(), list.end(), dotted) == list.end())
                    list.push_back(dotted);
            }
        }
        // A PC with a network reports its network addresses only; loopback
        // is what a PC without one reports, as the address lookup of the
        // host name would.
        AddressLookup result;
        result.addresses = outside.empty() ? std::move(loopback) : std::move(outside);
        result.outcome = result.addresses.empty() ? AddressLookup::Outcome::NoData : AddressLookup::Outcome::Addresses;
        return result;
    }
};

} // namespace

std::unique_ptr<HostInfo> makeSystemHostInfo() { return std::make_unique<SystemHostInfo>(); }

} // namespace mirelo::sys
