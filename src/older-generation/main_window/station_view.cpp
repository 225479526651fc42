// What the station reads of the main window and tells it.
#include "older-generation/main_window/station_view.h"

#include "older-generation/main_window/main_window.h"

namespace mirelo::older {

// The liaison window's copy of the caption lines comes with its own sender.
void MainStationView::copyToLiaison(const std::string&) {}

void MainStationView::partnerChanged() { w_.ShowPartnerCaptions(); }
void MainStationView::groupFullReceived() { w_.GroupFullNoticed = true; }
void MainStationView::warning(const std::string& text) { w_.tell(text); }
// The station's own lines (a port taken, a forged sender) are written
// whatever the logging switch says.
void MainStationView::logLine(const std::string& tag, const std::string& text) { w_.AppendCommLog(tag, text, true); }
void MainStationView::datagramFailed(std::exception_ptr failure) { w_.DatagramFailures->report(std::move(failure)); }

void MainStationView::showCaptionsWithoutPartner() { w_.ShowBaseCaptions(); }
void MainStationView::searchMembers() { w_.SearchMembers(); }

} // namespace mirelo::older
