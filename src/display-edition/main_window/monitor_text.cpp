// The live monitors of the unfinished input: after every key release in the
// input part its text goes to the partner's monitor part (monitor port) and
// to the row of this inputter in every checked member's eight-person
// monitor (member monitor port).
#include "suite/lan/monitor_texts.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"

namespace mirelo::display {

namespace {

void showWithEnd(ui::RichEdit& box, const Bytes& text, bool end)
{
    box.setText(text);
    if (end) {
        box.setSelStart(static_cast<int>(text.size()));
        box.setSelLength(0);
    }
}

} // namespace

void Tvesk2e::SendMonitorText(int key)
{
    const Bytes input = RichEdit1->Text();
    if (MemberTable.HasPartner)
        SendToPartnerMonitor(buildMonitorText(input, key));

    if (CheckBox12->Checked()) {
        const Bytes message = EncryptIfEnabled(buildMemberMonitorText(Edit35->Text(), input, key));
        sendToMembers(*NMUDP7, message);
    }
}

void Tvesk2e::NMUDP2DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> received = readDeciphered(*NMUDP2, PortRole::Monitor, byteCount);
    if (!received)
        return;
    const Bytes& text = *received;
    switch (classifyMonitorText(text)) {
    case MonitorTextKind::Empty:
        RichEdit27->clear();
        return;
    case MonitorTextKind::Erased:
        RichEdit27->setText(displayEraseMark());
        return;
    case MonitorTextKind::RemoteSettings:
        // The remote-settings batch and the settings request share this
        // port (remote_commands.cpp).
        receiveRemoteSettings(text, fromAddress);
        return;
    case MonitorTextKind::Text:
        // Monitor texts are shown as sent, without the caption line's
        // cleaning.
        showWithEnd(*RichEdit27, text, CheckBox55->Checked());
        return;
    }
}

void Tvesk2e::NMUDP7DataReceived(int byteCount, const std::string&, int)
{
    if (!CheckBox12->Checked())
        return;
    const std::optional<Bytes> received = readDeciphered(*NMUDP7, PortRole::MemberMonitor, byteCount);
    if (!received)
        return;
    const std::optional<MemberMonitorText> parsed = parseMemberMonitorText(*received);
    if (!parsed || !program_.toolWindowsCreated())
        return;
    TForm2& monitor = program_.eightPersonMonitorWindow();
    const Bytes text = memberMonitorRowText(parsed->text, monitor.CheckBox1->Checked());

    // The row of the first slot that holds the address, checked or not.
    const int k = MemberTable.slotWithAddress(parsed->address);
    if (k < 0)
        return;
    ui::Edit& cell = *monitor.textCells[k];
    cell.setText(text);
    if (CheckBox56->Checked()) {
        cell.setSelStart(static_cast<int>(text.size()));
        cell.setSelLength(0);
    }
}

} // namespace mirelo::display
