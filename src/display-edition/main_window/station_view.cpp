#include "display-edition/main_window/station_view.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/liaison_window.h"

namespace mirelo::display {

// The liaison window sends what it is given: the copy is enciphered here,
// once. The window exists only once the tool windows are made.
void MainStationView::copyToLiaison(const std::string& line)
{
    if (w_.CheckBox18->Checked() && w_.program().toolWindowsCreated())
        w_.program().liaisonWindow().BroadcastLiaisonMessage(w_.LanStation.encipherIfOn(line));
}

void MainStationView::partnerChanged() { ShowCaptions(w_); }
void MainStationView::warning(const std::string& text) { w_.warn(text); }
void MainStationView::logLine(const std::string& tag, const std::string& text) { AppendExplanationLog(w_, tag, text); }
void MainStationView::datagramFailed(std::exception_ptr failure) { w_.DatagramFailures->report(std::move(failure)); }

} // namespace mirelo::display
