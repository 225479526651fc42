// Monitor texts: the unfinished input to the partner's monitor part and to
// the members' eight-person monitors after every key release, the
// partner's input shown in the own monitor part, the members' rows, and
// the flash of the input area.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/monitor_send.h"
#include "suite/lan/monitor_texts.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

void Tvesk2e::SendMonitorText(int key)
{
    const std::string own = Edit35->Text();
    const std::string input = RichEdit1->Text();
    lan::sendMonitorTexts(LanStation, {own, input, key, CheckBox12->Checked()}, lan::inputEditionEraseMark());
}

void Tvesk2e::SendMonitorToMembers(const Bytes& text)
{
    // The partner stays the monitor socket's target.
    net::UdpSocket* monitor = LanStation.socket(lan::PortRole::Monitor);
    const std::string partner = monitor ? monitor->RemoteHost() : std::string();
    LanStation.sendToMembers(lan::PortRole::Monitor, text);
    if (monitor)
        monitor->setRemoteHost(partner);
}

void Tvesk2e::NMUDP2DataReceived(lan::MonitorTextKind kind, const Bytes& text)
{
    switch (kind) {
    case lan::MonitorTextKind::Empty:
        RichEdit27->clear();
        return;
    case lan::MonitorTextKind::Erased:
        RichEdit27->setText(Edit66->Text());
        // A time that is no number keeps the mark for the design's 500 ms.
        Timer4->setInterval(0);
        Timer4->setInterval(text::strToIntDef(Edit68->Text(), 500));
        return;
    case lan::MonitorTextKind::RemoteSettings:
        return; // the station's
    case lan::MonitorTextKind::Text:
        break;
    }
    RichEdit27->setText(text);
    if (CheckBox55->Checked()) {
        RichEdit27->setSelStart(static_cast<int>(RichEdit27->Text().size()));
        RichEdit27->setSelLength(0);
    }
}

void Tvesk2e::Timer4Timer()
{
    Timer4->setInterval(0);
    RichEdit27->clear();
}

void Tvesk2e::NMUDP7DataReceived(int slot, const Bytes& text)
{
    program().eightPersonMonitorWindow().ShowMemberText(slot, text);
}

void Tvesk2e::FlashInputPanels()
{
    for (ui::Panel* panel : {Panel1, Panel23, Panel22})
        panel->setColor(ui::clRed);
    // A second flash within the time starts it again.
    Timer6->setInterval(0);
    Timer6->setInterval(2000);
}

void Tvesk2e::Timer6Timer()
{
    for (ui::Panel* panel : {Panel1, Panel23, Panel22})
        panel->setColor(ui::clBtnFace);
    Timer6->setInterval(0);
}

} // namespace mirelo::older
