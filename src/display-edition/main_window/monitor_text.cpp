// The live monitors of the unfinished input: after every key release in the
// input part its text goes to the partner's monitor part (monitor port) and
// to the row of this inputter in every checked member's eight-person
// monitor (member monitor port). The station receives both; what it hands
// up is shown here.
#include "suite/lan/monitor_send.h"
#include "suite/lan/monitor_texts.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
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
    sendMonitorTexts(LanStation, {Edit35->Text(), RichEdit1->Text(), key, CheckBox12->Checked()}, displayEraseMark());
}

void MainStationView::monitorText(MonitorTextKind kind, const std::string& text)
{
    ui::RichEdit& box = *w_.RichEdit27;
    switch (kind) {
    case MonitorTextKind::Empty: box.clear(); return;
    case MonitorTextKind::Erased: box.setText(displayEraseMark()); return;
    // Monitor texts are shown as sent, without the caption line's cleaning.
    case MonitorTextKind::Text: showWithEnd(box, text, w_.CheckBox55->Checked()); return;
    case MonitorTextKind::RemoteSettings: return; // the station's
    }
}

void MainStationView::memberMonitorText(int slot, const std::string& received)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm2& monitor = w_.program().eightPersonMonitorWindow();
    const Bytes text = memberMonitorRowText(received, monitor.CheckBox1->Checked());
    ui::Edit& cell = *monitor.textCells[static_cast<std::size_t>(slot)];
    cell.setText(text);
    if (w_.CheckBox56->Checked()) {
        cell.setSelStart(static_cast<int>(text.size()));
        cell.setSelLength(0);
    }
}

} // namespace mirelo::display
