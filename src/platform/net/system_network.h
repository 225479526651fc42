#pragma once
// The real network: IPv4 UDP sockets bound to every address of this PC with
// broadcast allowed. A port is never shared, so a second program (or a
// second socket of ours) asking for a taken port is told so. A chosen source
// address goes with each datagram (IP_PKTINFO), so the kernel sends from it
// whichever interface the route takes.

#include "platform/net/datagram_network.h"

namespace mirelo::net {

class SystemNetwork final : public DatagramNetwork {
public:
    explicit SystemNetwork(sys::Scheduler& scheduler);
    std::unique_ptr<PortBinding> bind(int port, Receiver receiver, std::string* error) override;
    std::unique_ptr<PortBinding> bindAny(std::string* error) override;
    sys::Scheduler& scheduler() override { return scheduler_; }
    // Taken when a socket can be bound to it (the kernel's own test of a
    // local address; all of 127.0.0.0/8 is this host's).
    bool setSourceAddress(const std::string& dotted) override;
    std::string sourceAddress() const override;

private:
    sys::Scheduler& scheduler_;
    // Shared with every binding: 0 is the system's choice.
    std::shared_ptr<std::uint32_t> source_ = std::make_shared<std::uint32_t>(0);
};

} // namespace mirelo::net
