#pragma once
// The sockets a main window opens at its creation, each kept under the
// form's own name for it. The order is the channel table's, so that a
// second instance on the same PC logs the ports it finds taken in the same
// order in every edition; an edition that measures the delay opens the
// probe and echo ports after the rewrite port and the delay report last.

#include "suite/lan/station.h"

#include <functional>

namespace mirelo::lan {

struct MainSockets {
    net::UdpSocket** text = nullptr;
    net::UdpSocket** monitor = nullptr;
    net::UdpSocket** rewrite = nullptr;
    net::UdpSocket** answer = nullptr;
    net::UdpSocket** pairing = nullptr;
    net::UdpSocket** memberMonitor = nullptr;
    net::UdpSocket** search = nullptr;
    net::UdpSocket** editCommand = nullptr;
    net::UdpSocket** leave = nullptr;
};

// The delay measurement's ports, with the handler each role's datagrams go to.
struct DelaySockets {
    net::UdpSocket** probe = nullptr;
    net::UdpSocket** echo = nullptr;
    net::UdpSocket** report = nullptr;
    std::function<Station::Handler(PortRole)> handler;
};

// Opens them all on the station's current channel; without delay sockets
// the delay roles stay closed.
void openMainSockets(Station& station, const MainSockets& sockets, const DelaySockets* delay = nullptr);

} // namespace mirelo::lan
