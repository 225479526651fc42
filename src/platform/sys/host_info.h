#pragma once
// This PC's name and IPv4 addresses, as the own-PC group reads them.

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
};

// The real PC: host name from the system, addresses from the interfaces that
// are up (resolving the host name gives 127.0.1.1 on Debian, so we don't).
std::unique_ptr<HostInfo> makeSystemHostInfo();

// A host with fixed answers, for tests.
class FixedHostInfo final : public HostInfo {
public:
    bool libraryStarts = true;
    std::optional<std::string> name = std::string("pc1");
    AddressLookup lookup;
    bool startNetworkLibrary() override { return libraryStarts; }
    std::optional<std::string> hostName() override { return name; }
    AddressLookup lookupAddresses() override { return lookup; }
};

} // namespace mirelo::sys
