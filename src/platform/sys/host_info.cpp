#include "platform/sys/host_info.h"

#include "platform/text/cp932.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>
#include <cstdint>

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

    std::string interfaceBroadcast(const std::string& address) override
    {
        // Asked of the system each time: an address may move to another
        // interface (or another netmask) while the program runs.
        const QHostAddress wanted(QString::fromStdString(address));
        if (wanted.protocol() != QAbstractSocket::IPv4Protocol || wanted.isLoopback())
            return {};
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& iface : interfaces) {
            if (!iface.flags().testFlag(QNetworkInterface::IsUp))
                continue;
            const auto entries = iface.addressEntries();
            for (const QNetworkAddressEntry& entry : entries)
                if (entry.ip() == wanted)
                    return subnetBroadcast(address, entry.prefixLength());
        }
        return {};
    }
};

} // namespace

std::string subnetBroadcast(const std::string& address, int prefixLength)
{
    // Only a plain dotted quad: what the own-address box holds.
    std::uint32_t a = 0;
    int octets = 0;
    std::size_t i = 0;
    while (octets < 4) {
        std::size_t start = i;
        unsigned value = 0;
        while (i < address.size() && address[i] >= '0' && address[i] <= '9' && i - start < 3)
            value = value * 10 + static_cast<unsigned>(address[i++] - '0');
        if (i == start || value > 255)
            return {};
        a = (a << 8) | value;
        ++octets;
        if (octets < 4) {
            if (i >= address.size() || address[i] != '.')
                return {};
            ++i;
        }
    }
    if (i != address.size() || prefixLength < 0 || prefixLength > 30)
        return {};
    const std::uint32_t host = prefixLength == 0 ? 0xFFFFFFFFu : (0xFFFFFFFFu >> prefixLength);
    const std::uint32_t b = a | host;
    return std::to_string(b >> 24) + "." + std::to_string((b >> 16) & 0xFF) + "." + std::to_string((b >> 8) & 0xFF) +
           "." + std::to_string(b & 0xFF);
}

std::unique_ptr<HostInfo> makeSystemHostInfo() { return std::make_unique<SystemHostInfo>(); }

} // namespace mirelo::sys
