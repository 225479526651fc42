// What the station reads of the main window and tells it.
#include "older-generation/main_window/station_view.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/tool_windows/liaison_window.h"

namespace mirelo::older {

// Every sent line also to all liaison windows, while the window asks.
void MainStationView::copyToLiaison(const std::string& line)
{
    if (w_.CheckBox18->Checked())
        w_.program().liaisonWindow().BroadcastLiaisonMessage(line);
}

bool MainStationView::sendToAll() const { return w_.CheckBox73->Checked(); }

// ---- the text exchange's ports: what the station let through, to the
// window's receivers.
void MainStationView::captionLine(const std::string& fromAddress, const std::string& text)
{
    w_.NMUDP1DataReceived(fromAddress, text);
}
void MainStationView::monitorText(lan::MonitorTextKind kind, const std::string& text)
{
    w_.NMUDP2DataReceived(kind, text);
}
void MainStationView::rewrite(const std::string& fromAddress, const std::string& text)
{
    w_.NMUDP3DataReceived(fromAddress, text);
}
void MainStationView::memberMonitorText(int slot, const std::string& text) { w_.NMUDP7DataReceived(slot, text); }
void MainStationView::editCommand(const std::string& fromAddress, lan::EditCommandKind command)
{
    w_.NMUDP9DataReceived(fromAddress, command);
}
void MainStationView::remoteBatch(std::vector<std::string> lines) { w_.ApplyRemoteBatch(std::move(lines)); }
void MainStationView::settingsRequested() { w_.StartSendAllSettings(); }
void MainStationView::partnerIntervention(lan::PartnerIntervention kind) { w_.PartnerInterventionReceived(kind); }
void MainStationView::interventionDone() { w_.FlashInputPanels(); }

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
