#pragma once
// The real network: IPv4 UDP sockets bound to every address of this PC with
// broadcast allowed. A port is never shared, so a second program (or a
// second socket of ours) asking for a taken port is told so.

#include "platform/net/datagram_network.h"

namespace mirelo::net {

class SystemNetwork final : public DatagramNetwork {
public:
    explicit SystemNetwork(sys::Scheduler& scheduler);
    std::unique_ptr<PortBinding> bind(int port, Receiver receiver, std::string* error) override;
    std::unique_ptr<PortBinding> bindAny(std::string* error) override;
    sys::Scheduler& scheduler() override { return scheduler_; }

private:
    sys::Scheduler& scheduler_;
};

} // namespace mirelo::net
