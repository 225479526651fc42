#pragma once
// An in-process LAN of virtual hosts for tests: several programs in one
// process, each on a host of its own, exchanging datagrams on virtual time.
//
// The LAN is one flat, routed segment. A datagram sent to
//   - an interface address reaches the host that owns it (the sender too);
//   - the broadcast of one of the sender's subnets (192.168.1.255 for a
//     /24) reaches every host with an interface on that subnet;
//   - another subnet's directed broadcast reaches that subnet's hosts
//     through the router (as a VPN router toward a remote network);
//   - a classful broadcast that is no subnet's (10.255.255.255 on a LAN of
//     10.1.2.0/24) reaches nobody: a router forwards no broadcast across
//     the subnets of a network, and a PC has no route there of its own;
//   - 255.255.255.255 reaches the hosts on the sender's own subnets;
//   - 127.x.x.x stays inside the sending host.
// A receiver sees as sender address the sending host's interface address on
// the receiver's network (its first interface otherwise; 127.0.0.1 over
// loopback), or the source address the host's program chose
// (setSourceAddress), as a real PC sends from the address it is told to. Every delivery is an event of the scheduler, never a call made
// during the send.

#include "platform/net/datagram_network.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::net {

// One datagram as it left a host (after the size check, before loss).
struct SentRecord {
    std::string fromHost;
    std::string fromAddress; // the interface address receivers see
    int fromPort = 0;
    std::string toAddress;
    int toPort = 0;
    std::string bytes;
};

struct SimulatedLanOptions {
    double lossProbability = 0.0;      // each copy to each receiver
    double duplicateProbability = 0.0; // a second copy to a receiver
    std::int64_t delayMs = 0;          // fixed delay of every delivery
    std::int64_t reorderJitterMs = 0;  // extra random delay in [0, jitter]
    std::uint32_t seed = 1;
    // No default route (as the hosts of the test LAN tool have): a send
    // off every subnet of the sender fails, "Network is unreachable".
    bool offLinkUnreachable = false;
};

// The largest UDP payload over IPv4.
constexpr std::size_t kMaxDatagramBytes = 65507;

namespace detail {
struct LanCore;
}

class SimulatedHost final : public DatagramNetwork {
public:
    ~SimulatedHost() override;
    const std::string& name() const { return name_; }
    // Interface addresses in the order given (loopback not included).
    std::vector<std::string> addresses() const;
    bool isUp() const { return up_ && !removed_; }
    bool isBound(int port) const { return bindings_.count(port) != 0; }

    std::unique_ptr<PortBinding> bind(int port, Receiver receiver, std::string* error) override;
    std::unique_ptr<PortBinding> bindAny(std::string* error) override;
    sys::Scheduler& scheduler() override;
    // One of the interface addresses, or a loopback address (every host has
    // 127.0.0.0/8).
    bool setSourceAddress(const std::string& dotted) override;
    std::string sourceAddress() const override;

private:
    friend class SimulatedLan;
    friend struct detail::LanCore;
    friend class SimulatedBinding;
    struct Interface {
        std::uint32_t address;
        std::uint32_t mask;
    };
    struct Slot {
        Receiver receiver; // empty for a send-only binding
    };
    SimulatedHost(detail::LanCore& core, std::string name, std::vector<Interface> interfaces);
    bool send(int fromPort, const std::string& address, int port, std::string_view bytes, std::string* error);

    detail::LanCore& core_;
    std::string name_;
    std::vector<Interface> interfaces_;
    std::map<int, Slot> bindings_;
    int nextEphemeral_ = 49152;
    std::uint32_t source_ = 0; // 0: the route's choice
    bool up_ = true;
    bool removed_ = false;
};

class SimulatedLan {
public:
    explicit SimulatedLan(sys::Scheduler& scheduler);
    ~SimulatedLan();
    SimulatedLan(const SimulatedLan&) = delete;
    SimulatedLan& operator=(const SimulatedLan&) = delete;

    // Adds a host with interfaces given as "a.b.c.d/prefix"; every host also
    // has loopback. Raises std::invalid_argument for a bad text or a name
    // already in use.
    SimulatedHost& addHost(std::string name, std::vector<std::string> cidrs);
    SimulatedHost& host(const std::string& name);
    // A host that is down neither sends nor receives; its bindings stay.
    void setHostUp(const std::string& name, bool up);
    // Takes the host off the LAN for good. The object stays valid (programs
    // may still hold it) until the LAN is destroyed; the name may be reused.
    void removeHost(const std::string& name);

    void setOptions(const SimulatedLanOptions& options); // reseeds the random source
    const SimulatedLanOptions& options() const;

    const std::vector<SentRecord>& sent() const;
    void clearSent();
    // Deliveries handed to a receiver so far (after loss and duplication).
    std::size_t deliveredCount() const;

private:
    std::shared_ptr<detail::LanCore> core_;
};

} // namespace mirelo::net
