#include "input-edition/main_window/station_view.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/liaison_window.h"

namespace mirelo::input {

// A caption line to the liaison window of every PC of the channel, while
// CheckBox18 asks for it: enciphered here, once, as the window sends what
// it is given. The window exists only once the tool windows are made.
void MainStationView::copyToLiaison(const std::string& line)
{
    if (w_.CheckBox18->Checked() && w_.program().toolWindowsCreated())
        w_.program().liaisonWindow().BroadcastLiaisonMessage(w_.LanStation.encipherIfOn(line));
}

std::string MainStationView::globalOwnAddress() const { return w_.GlobalOwnAddress(); }

void MainStationView::warning(const std::string& text) { w_.warn(text); }
void MainStationView::logLine(const std::string& tag, const std::string& text) { w_.AppendExplanationLog(tag, text); }
void MainStationView::datagramFailed(std::exception_ptr failure) { w_.DatagramFailures->report(std::move(failure)); }

} // namespace mirelo::input
