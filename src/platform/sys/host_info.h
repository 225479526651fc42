#pragma once
// This PC's name and IPv4 addresses, as the own-PC group reads them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::sys {

struct AddressLookup {
    enum class Outcome {
        Addresses, // the host has these addresses (first one first)
        NoData,    // the host has no address at all
        Nothing,   // the lookup gave nothing (no list, no error)
    };
    Outcome outcome = Outcome::Nothing;
    std::vector<std::string> addresses; // dotted IPv4 texts
};

class HostInfo {
public:
    virtual ~HostInfo() = default;
    // False when the network library cannot be started.
    virtual bool startNetworkLibrary() { return true; }
    // The host name (CP932 bytes); nothing when it cannot be read.
    virtual std::optional<std::string> hostName() = 0;
    // The IPv4 addresses of the interfaces that are up; loopback only when
    // there is no other (so a PC without a network reports 127.0.0.1).
    virtual AddressLookup lookupAddresses() = 0;
    // The broadcast address (dotted) of the interface that holds the
    // address, from that interface's netmask; empty when no interface of
    // this PC holds it, or its netmask leaves no broadcast (/31, /32).
    virtual std::string interfaceBroadcast(const std::string& /*address*/) { return {}; }
};

// The broadcast of a dotted address under a netmask of prefixLength bits;
// empty for a malformed address or a prefix that leaves no broadcast.
std::string subnetBroadcast(const std::string& address, int prefixLength);

// The real PC: host name from the system, addresses from the interfaces that
// are up (resolving the host name gives 127.0.1.1 on Debian, so we don't).
std::unique_ptr<HostInfo> makeSystemHostInfo();

// A host with fixed answers, for tests.
class FixedHostInfo final : public HostInfo {
public:
    bool libraryStarts = true;
    std::optional<std::string> name = std::string("pc1");
    AddressLookup lookup;
    // The netmask of each address, as a prefix length; an address without
    // one has no interface broadcast.
    std::map<std::string, int> prefixLengths;
    bool startNetworkLibrary() override { return libraryStarts; }
    std::optional<std::string> hostName() override { return name; }
    AddressLookup lookupAddresses() override { return lookup; }
    std::string interfaceBroadcast(const std::string& address) override
    {
        const auto it = prefixLengths.find(address);
        return it == prefixLengths.end() ? std::string() : subnetBroadcast(address, it->second);
    }
};

} // namespace mirelo::sys
