/*
 * Opens a main window's sockets one role after another and stores each socket's address through
 * the pointers the caller passes. Each of those pointers must be set, since they are written
 * without a test.
 */
#include "suite/lan/main_sockets.h"

namespace mirelo::lan {

void openMainSockets(Station& station, const MainSockets& s, const DelaySockets* delay)
{
    *s.text = &station.open(PortRole::Text);
    *s.monitor = &station.open(PortRole::Monitor);
    *s.rewrite = &station.open(PortRole::Rewrite);
    if (delay) {
        *delay->probe = &station.open(PortRole::Probe, delay->handler(PortRole::Probe));
        *delay->echo = &station.open(PortRole::Echo, delay->handler(PortRole::Echo));
    }
    *s.answer = &station.open(PortRole::Answer);
    *s.pairing = &station.open(PortRole::Pairing);
    *s.memberMonitor = &station.open(PortRole::MemberMonitor);
    *s.search = &station.open(PortRole::Search);
    *s.editCommand = &station.open(PortRole::EditCommand);
    *s.leave = &station.open(PortRole::Leave);
    // The delay sockets are handled in two places because the report port has to come after the
    // leave port.
    if (delay)
        *delay->report = &station.open(PortRole::DelayReport, delay->handler(PortRole::DelayReport));
}

} // namespace mirelo::lan
