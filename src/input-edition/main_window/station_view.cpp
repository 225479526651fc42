#include "input-edition/main_window/station_view.h"

#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

// The liaison copy of a caption line comes with the liaison window's sender.
void MainStationView::copyToLiaison(const std::string&) {}

std::string MainStationView::globalOwnAddress() const { return w_.GlobalOwnAddress(); }

void MainStationView::warning(const std::string& text) { w_.warn(text); }
void MainStationView::logLine(const std::string& tag, const std::string& text) { w_.AppendExplanationLog(tag, text); }
void MainStationView::datagramFailed(std::exception_ptr failure) { w_.DatagramFailures->report(std::move(failure)); }

} // namespace mirelo::input
