#include "input-edition/main_window/main_window.h"

#include "input-edition/main_window/station_view.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

namespace {

void createSockets(Tvesk2e& w)
{
    // In the order of the channel table, as a second instance logs the
    // ports it finds taken.
    w.NMUDP1 = &w.LanStation.open(PortRole::Text);
    w.NMUDP2 = &w.LanStation.open(PortRole::Monitor);
    w.NMUDP3 = &w.LanStation.open(PortRole::Rewrite);
    w.NMUDP6 = &w.LanStation.open(PortRole::Answer);
    w.NMUDP4 = &w.LanStation.open(PortRole::Pairing);
    w.NMUDP7 = &w.LanStation.open(PortRole::MemberMonitor);
    w.NMUDP8 = &w.LanStation.open(PortRole::Search);
    w.NMUDP9 = &w.LanStation.open(PortRole::EditCommand);
    w.NMUDP10 = &w.LanStation.open(PortRole::Leave);
}

} // namespace

Tvesk2e::Tvesk2e(ui::Application& app, Services& services, Siblings& program)
    : ui::Form(app, "vesk2e", sj(kMainWindowCaption)),
      stationView_(std::make_unique<MainStationView>(*this)),
      LanStation(services.network, services.host, kInputEditionPortPlan, *stationView_, *stationView_),
      MemberTable(LanStation.members()), services_(services), program_(program)
{
    // Visible from creation: the entry shows it as the loop starts.
    setVisible(false);
    createControls(*this);
    Explanation.emplace(*RichEdit3, services_);
    DatagramFailures.emplace(app, *Explanation);

    OnClose = [this]() { FormClose(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    createSockets(*this);
}

Tvesk2e::~Tvesk2e() = default;

void Tvesk2e::warn(const Bytes& cp932Text)
{
    if (CheckBox19->Checked())
        services_.dialogs.showMessage(cp932Text);
}

std::filesystem::path Tvesk2e::programFile(const Bytes& cp932Name) const
{
    const std::filesystem::path folder = ProgramFolder.empty() ? services_.programFolder : ProgramFolder;
    return sys::programFile(folder, cp932Name);
}

} // namespace mirelo::input
