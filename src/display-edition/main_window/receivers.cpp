// Receivers of this window whose messages are built with their own
// features: a datagram is taken within the port's limits and dropped.
#include "display-edition/main_window/main_window.h"

namespace mirelo::display {

namespace {
void takeAndDrop(const net::UdpSocket& socket, PortRole role, int byteCount)
{
    (void)Tvesk2e::readDatagram(socket, role, byteCount);
}
} // namespace

void Tvesk2e::NMUDP3DataReceived(int n, const std::string&, int) { takeAndDrop(*NMUDP3, PortRole::Rewrite, n); }
void Tvesk2e::chienNMUDP1DataReceived(int n, const std::string&, int) { takeAndDrop(*chien_NMUDP1, PortRole::Probe, n); }
void Tvesk2e::chienNMUDP2DataReceived(int n, const std::string&, int) { takeAndDrop(*chien_NMUDP2, PortRole::Echo, n); }
void Tvesk2e::chienNMUDP3DataReceived(int n, const std::string&, int) { takeAndDrop(*chien_NMUDP3, PortRole::DelayReport, n); }

} // namespace mirelo::display
