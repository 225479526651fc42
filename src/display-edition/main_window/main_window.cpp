#include "display-edition/main_window/main_window.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

Tvesk2e::Tvesk2e(ui::Application& app, Services& services, Siblings& program)
    : ui::Form(app, "vesk2e", sj(kMainWindowCaption)), services_(services), program_(program)
{
    setVisible(false);
    createControls(*this);
    Explanation.emplace(*RichEdit3, services_);
    DatagramFailures.emplace(app, *Explanation);
    createCaptionControls(*this);
    createDisplayControls(*this);
    createBackgroundControls(*this);
    createInputControls(*this);
    createMonitorControls(*this);
    createInputLayoutControls(*this);
    createTagControls();
    createRubyControls(*this);
    createFontControls();
    createSettingsCommandControls();
    createDelayControls();
    createDisplayTextControls(*this);
    createTrimTimer();
    createAppearanceControls(*this);
    createCoverControls(*this);
    createWindowSwitchingControls(*this);
    // Given again by the start-up timer; set here so that a caption change
    // in the first five seconds (cipher, pairing) has them to work on.
    initCaptions(*this);

    OnClose = [this]() { FormClose(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    Edit35->OnChange = [this]() { Edit35Change(); };
    Edit35->OnExit = [this]() { Edit35Exit(); };
    Edit30->OnExit = [this]() { Edit30Exit(); };
    ListBox2->OnClick = [this]() { ListBox2Click(); };
    Button39->OnClick = [this]() { Button39Click(); };
    Button36->OnClick = [this]() { Button36Click(); };
    Button72->OnClick = [this]() { Button72Click(); };

    ComboBox2->OnChange = [this]() { ComboBox2Change(); };
    Button47->OnClick = [this]() { Button47Click(); };
    for (int k = 0; k < 8; ++k) {
        MemberTable[k].address->OnChange = [this, k]() { slotAddressChange(k); };
        MemberTable[k].name->OnChange = [this, k]() { slotNameChange(k); };
    }
    CheckBox71->OnClick = [this]() { CheckBox71Click(); };
    CheckBox72->OnClick = [this]() { CheckBox72Click(); };
    for (ui::Edit* e : {Edit98, Edit99, Edit100})
        e->OnChange = [this]() { remoteBoxChange(); };
    for (int g = 0; g < 6; ++g)
        GroupRadios[g]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    GroupRadios[6]->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
    CheckBox41->OnClick = [this]() { CheckBox41Click(); };
    Edit1->OnChange = [this]() { UpdateCommKeyOffset(); };
    wireMembershipHandlers();
    wireCaptionHandlers();
    wireRewriteHandlers(*this);

    createSockets();
}

Tvesk2e::~Tvesk2e()
{
    // A look whose write was still booked goes to the switch file now.
    if (slideLookWrite_ != 0) {
        app().scheduler().cancel(slideLookWrite_);
        slideLookWrite_ = 0;
        writeSlideSwitchFile();
    }
}

std::unique_ptr<net::UdpSocket> Tvesk2e::openRoleSocket(
    PortRole role, std::function<void(int byteCount, const std::string& fromAddress, int fromPort)> onData)
{
    const PortSpec& spec = portSpec(role);
    auto socket = std::make_unique<net::UdpSocket>(services_.network, spec.base);
    socket->setRemotePort(spec.base);
    socket->OnDataReceived = [this, onData = std::move(onData)](int count, const std::string& from, int port) {
        try {
            onData(count, from, port);
        } catch (...) {
            DatagramFailures->report(std::current_exception());
        }
    };
    socket->OnBindError = [this](int port, const std::string&) {
        AppendExplanationLog(sj("ポート使用中："), text::intToStr(port));
    };
    socket->open();
    return socket;
}

std::unique_ptr<net::UdpSocket> Tvesk2e::makeSocket(PortRole role,
                                                    void (Tvesk2e::*handler)(int, const std::string&, int))
{
    return openRoleSocket(role, [this, handler](int count, const std::string& from, int port) {
        (this->*handler)(count, from, port);
    });
}

void Tvesk2e::createSockets()
{
    NMUDP1 = makeSocket(PortRole::Text, &Tvesk2e::NMUDP1DataReceived);
    NMUDP2 = makeSocket(PortRole::Monitor, &Tvesk2e::NMUDP2DataReceived);
    NMUDP3 = makeSocket(PortRole::Rewrite, &Tvesk2e::NMUDP3DataReceived);
    chien_NMUDP1 = makeSocket(PortRole::Probe, &Tvesk2e::chienNMUDP1DataReceived);
    chien_NMUDP2 = makeSocket(PortRole::Echo, &Tvesk2e::chienNMUDP2DataReceived);
    NMUDP6 = makeSocket(PortRole::Answer, &Tvesk2e::NMUDP6DataReceived);
    NMUDP4 = makeSocket(PortRole::Pairing, &Tvesk2e::NMUDP4DataReceived);
    NMUDP7 = makeSocket(PortRole::MemberMonitor, &Tvesk2e::NMUDP7DataReceived);
    NMUDP8 = makeSocket(PortRole::Search, &Tvesk2e::NMUDP8DataReceived);
    NMUDP9 = makeSocket(PortRole::EditCommand, &Tvesk2e::NMUDP9DataReceived);
    NMUDP10 = makeSocket(PortRole::Leave, &Tvesk2e::NMUDP10DataReceived);
    chien_NMUDP3 = makeSocket(PortRole::DelayReport, &Tvesk2e::chienNMUDP3DataReceived);
}

net::UdpSocket* Tvesk2e::socketFor(PortRole role) const
{
    switch (role) {
    case PortRole::Text: return NMUDP1.get();
    case PortRole::Monitor: return NMUDP2.get();
    case PortRole::Rewrite: return NMUDP3.get();
    case PortRole::Probe: return chien_NMUDP1.get();
    case PortRole::Echo: return chien_NMUDP2.get();
    case PortRole::Answer: return NMUDP6.get();
    case PortRole::Pairing: return NMUDP4.get();
    case PortRole::MemberMonitor: return NMUDP7.get();
    case PortRole::Search: return NMUDP8.get();
    case PortRole::EditCommand: return NMUDP9.get();
    case PortRole::Leave: return NMUDP10.get();
    case PortRole::DelayReport: return chien_NMUDP3.get();
    default: return nullptr;
    }
}

void Tvesk2e::warn(const Bytes& cp932Text)
{
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(cp932Text);
}

std::filesystem::path Tvesk2e::programFile(const Bytes& cp932Name) const
{
    // Before the start-up timer has set ProgramFolder, the folder of the
    // program file is the same folder.
    const std::filesystem::path folder = ProgramFolder.empty() ? services_.programFolder : ProgramFolder;
    return sys::programFile(folder, cp932Name);
}

} // namespace mirelo::display
