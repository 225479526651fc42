/*
 * Brings the main window into being and connects it to the rest of the program. The constructor
 * creates the controls first, then hands them to the explanation log, the caption screen and the
 * station view, opens the LAN ports and finally wires the events. After that the handlers carry
 * control from the controls, timers and two of the ports into methods spread over the other files.
 */
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/station_view.h"
#include "older-generation/settings/older_keys.h"
#include "platform/app/window_placement.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void createControls(Tvesk2e& w);

// Members initialise in the header's order, not this list's: the view and the settings steps stand
// ahead of the station and the settings objects that are handed them, and are destroyed after
// them. Keep that order when moving declarations.
Tvesk2e::Tvesk2e(ui::Application& app, Services& services, Siblings& program)
    : ui::Form(app, "vesk2e", sj(program.build().mainDesignCaption)),
      stationView_(std::make_unique<MainStationView>(*this)), settingsSteps_(*this), screenView_(*this),
      services_(services), program_(program),
      LanStation(services.network, services.host, lan::kOlderGenerationPortPlan, *stationView_, *stationView_),
      MemberTable(LanStation.members()), Membership(LanStation, *stationView_),
      SettingsBinding(olderKeys(), settingsSteps_), SettingsApplier(olderKeys(), settingsSteps_, program.build().lastRemoteCommand)
{
    // Designed visible: the entry shows it as the loop starts.
    setVisible(false);
    app::keepInsideWorkAreaWhenShown(*this, services_.screens);
    MainDesignCaption = MainBaseCaption = Caption();
    SubInputDesignCaption = SubInputBaseCaption = sj("サブ入力ウィンド(ctrl+i)");
    // The control pointers are null until this call, and the lines below dereference them.
    // DatagramFailures in turn needs the Explanation made just before it.
    createControls(*this);
    Explanation.emplace(*RichEdit3, services_);
    DatagramFailures.emplace(app, *Explanation);
    Screen.attach({RichEdit2, Timer1, Image1, Image2}, screenView_);

    stationView_->attach({Edit35, Edit30, CheckBox7, CheckBox6, CheckBox22, nullptr, nullptr, nullptr, CheckBox12,
                          nullptr, nullptr, nullptr, {}, ComboBox2, &MemberSlots});
    // In the channel table's order; the tool windows open theirs as they
    // are made. The station's membership receivers read the answer,
    // pairing, search and leave ports.
    using lan::PortRole;
    NMUDP1 = &LanStation.open(PortRole::Text);
    NMUDP2 = &LanStation.open(PortRole::Monitor);
    NMUDP3 = &LanStation.open(PortRole::Rewrite);
    NMUDP6 = &LanStation.open(PortRole::Answer);
    NMUDP4 = &LanStation.open(PortRole::Pairing);
    // The station passes the text first, the handler takes the sender first. Both are strings, so
    // the compiler would not notice a swap.
    NMUDP5 = &LanStation.open(PortRole::Cue, [this](const std::string& text, const std::string& from) {
        NMUDP5DataReceived(from, text);
    });
    NMUDP7 = &LanStation.open(PortRole::MemberMonitor);
    NMUDP8 = &LanStation.open(PortRole::Search);
    NMUDP9 = &LanStation.open(PortRole::EditCommand);
    NMUDP10 = &LanStation.open(PortRole::Leave);
    NMUDP11 = &LanStation.open(PortRole::Relay, [this](const std::string& text, const std::string& from) {
        NMUDP11DataReceived(from, text);
    });
    // Last, so that values set while the controls are created do not reach the handlers assigned
    // there.
    wireHandlers();
}

// Defined here, where MainStationView is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Tvesk2e::~Tvesk2e() = default;

void Tvesk2e::wireHandlers()
{
    OnCloseQuery = [this](bool& canClose) { canClose = FormClose(); };
    OnResize = [this]() { FormResize(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };
    Timer1->OnTimer = [this]() { Screen.tick(); };

    Edit35->OnChange = [this]() { Edit35Change(); };
    Edit35->OnExit = [this]() { Edit35Exit(); };
    Edit30->OnExit = [this]() { Edit30Exit(); };
    ListBox2->OnClick = [this]() { ListBox2Click(); };
    Button39->OnClick = [this]() { Button39Click(); };
    Button36->OnClick = [this]() { Button36Click(); };
    CheckBox22->OnClick = [this]() { CheckBox22Click(); };
    // The slot number is captured by value, so each handler keeps its own 0-based slot after the
    // loop ends.
    for (int k = 0; k < 8; ++k) {
        MemberSlots[static_cast<std::size_t>(k)].address->OnChange = [this, k]() { slotAddressChange(k); };
        MemberSlots[static_cast<std::size_t>(k)].name->OnChange = [this, k]() { slotNameChange(k); };
    }

    ComboBox2->OnChange = [this]() { ComboBox2Change(); };
    // Groups count from 1: index 0 gives group 1, index 5 group 6. The array's seventh place is
    // left out, since RadioButton12 has its own handler below.
    for (int g = 0; g < 6; ++g)
        GroupRadios[static_cast<std::size_t>(g)]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    RadioButton12->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
    wireMembership();
    wireTextExchangeHandlers();
    wireInputKeys();
    wireRelay();
}

void Tvesk2e::tell(const Bytes& cp932Text) { services_.dialogs.showMessage(cp932Text); }

void Tvesk2e::AppendCommLog(const Bytes& kind, const Bytes& text, bool whateverTheSwitch)
{
    if (whateverTheSwitch || CheckBox11->Checked())
        Explanation->append(kind, text);
}

std::filesystem::path Tvesk2e::programFile(const Bytes& cp932Name) const
{
    const std::filesystem::path folder = ProgramFolder.empty() ? services_.programFolder : ProgramFolder;
    return sys::programFile(folder, cp932Name);
}

} // namespace mirelo::older
