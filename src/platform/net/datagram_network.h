#pragma once
// Where datagrams go: real IPv4 UDP sockets (SystemNetwork) or an in-process
// hub of virtual hosts (SimulatedLan, see simulated_lan.h). A program sees
// only this interface, through the UdpSocket component.

#include "platform/sys/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::net {

struct ReceivedDatagram {
    std::string bytes;
    std::string fromAddress; // dotted IPv4 text, e.g. "192.168.1.10"
    int fromPort = 0;
};

// One bound UDP port of a host.
class PortBinding {
public:
    virtual ~PortBinding() = default;
    virtual int port() const = 0;
    // Sends to a dotted IPv4 address. Returns false and sets error when the
    // address is not a dotted IPv4 text or the network refuses the send.
    virtual bool sendTo(const std::string& address, int port, std::string_view bytes, std::string* error) = 0;
};

class DatagramNetwork {
public:
    using Receiver = std::function<void(const ReceivedDatagram&)>;
    virtual ~DatagramNetwork() = default;
    // Binds port on every address of this host, broadcast allowed. Returns
    // null and sets error when the port cannot be bound (already taken).
    // Deliveries reach the receiver as events of the scheduler's loop.
    virtual std::unique_ptr<PortBinding> bind(int port, Receiver receiver, std::string* error) = 0;
    // A binding for sending only, from a port the network picks; used by a
    // socket whose own port is taken.
    virtual std::unique_ptr<PortBinding> bindAny(std::string* error) = 0;
    virtual sys::Scheduler& scheduler() = 0;

    // The source address of every datagram that bindings of this network
    // send, now and later. A PC may have several addresses; peers check the
    // address a message names against the datagram's real sender, so the
    // program sends from the own address it chose rather than from the one
    // the route would pick. Empty means the system's choice. An address that
    // is not one of this host's own is not taken (the system chooses, as
    // with empty); returns whether the address is in use. The source is
    // used where it can be: a network address toward the network, a
    // loopback address toward loopback; a datagram to loopback from a
    // network source keeps the loopback source (127.0.0.1), which the other
    // program on this PC recognises.
    virtual bool setSourceAddress(const std::string& dotted) = 0;
    // The source in use ("" for the system's choice).
    virtual std::string sourceAddress() const = 0;
};

// IPv4 helpers shared by both networks.
bool parseDottedIpv4(std::string_view text, std::uint32_t& out);
std::string formatDottedIpv4(std::uint32_t addr);
constexpr bool isLoopbackIpv4(std::uint32_t addr) { return (addr >> 24) == 127; }

} // namespace mirelo::net
