// The main ports' receivers and senders: the text, monitor, rewrite and
// edit command ports as the station hands them over.
#include "input-edition/main_window/main_window.h"
#include "input-edition/main_window/station_view.h"

namespace mirelo::input {

// ---- main-port receivers
// (what arrives is taken here; until then it is dropped)

void MainStationView::captionLine(const std::string&, const std::string&) {}
void MainStationView::editCommand(const std::string&, lan::EditCommandKind) {}
void MainStationView::monitorText(lan::MonitorTextKind, const std::string&) {}
void MainStationView::memberMonitorText(int, const std::string&) {}
void MainStationView::rewrite(const std::string&, const std::string&) {}
void MainStationView::remoteBatch(std::vector<std::string>) {}

} // namespace mirelo::input
