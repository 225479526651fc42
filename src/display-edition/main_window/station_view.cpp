#include "display-edition/main_window/station_view.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/liaison_window.h"

namespace mirelo::display {

std::string MainStationView::ownAddress() const { return w_.Edit35->Text(); }
void MainStationView::setOwnAddress(const std::string& address) { w_.Edit35->setText(address); }
std::string MainStationView::ownName() const { return w_.Edit30->Text(); }
bool MainStationView::fixedPartner() const { return w_.CheckBox7->Checked(); }
bool MainStationView::fixedMember() const { return w_.CheckBox6->Checked(); }
bool MainStationView::lanInput() const { return w_.CheckBox22->Checked(); }
bool MainStationView::sendToAll() const { return w_.CheckBox73->Checked(); }
bool MainStationView::cipherOn() const { return w_.CheckBox42->Checked(); }
bool MainStationView::timePrefixOn() const { return w_.CheckBox24->Checked(); }
bool MainStationView::memberMonitorOn() const { return w_.CheckBox12->Checked(); }
// The liaison window enciphers its copy itself; it exists only once the
// tool windows are made.
void MainStationView::copyToLiaison(const std::string& line)
{
    if (w_.CheckBox18->Checked() && w_.program().toolWindowsCreated())
        w_.program().liaisonWindow().BroadcastLiaisonMessage(line);
}

lan::RemoteNetworks MainStationView::remoteNetworks() const
{
    return {w_.CheckBox71->Checked(), w_.CheckBox72->Checked(), w_.CheckBox23->Checked(),
            {w_.Edit98->Text(), w_.Edit99->Text(), w_.Edit100->Text()}};
}

int MainStationView::channel() const { return channelIndex(w_); }
lan::MemberSlotView& MainStationView::memberSlot(int k) { return w_.MemberSlots[static_cast<std::size_t>(k)]; }

void MainStationView::partnerChanged() { ShowCaptions(w_); }
void MainStationView::warning(const std::string& text) { w_.warn(text); }
void MainStationView::logLine(const std::string& tag, const std::string& text) { AppendExplanationLog(w_, tag, text); }
void MainStationView::datagramFailed(std::exception_ptr failure) { w_.DatagramFailures->report(std::move(failure)); }

} // namespace mirelo::display
