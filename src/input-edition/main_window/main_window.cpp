/*
 * Builds the input edition's main window and joins it to the LAN station, the caption screen and
 * the settings, which reach its controls through raw pointers. The constructor makes the controls
 * first, then the explanation page, then attaches the station's view, opens the sockets and runs
 * the wiring of each concern. At the end the layout, input panel, frameless and key steps get
 * their controls. Messages from warn and tell share one path, which ends in a box or on the
 * explanation page.
 */
#include "input-edition/main_window/main_window.h"

#include "input-edition/main_window/station_view.h"
#include "suite/lan/main_sockets.h"
#include "platform/app/window_placement.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

namespace {

void createSockets(Tvesk2e& w)
{
    // The list goes by position, not by number: NMUDP6 stands before NMUDP4. The pointers'
    // addresses are passed so that the call can set them.
    lan::openMainSockets(w.LanStation, {&w.NMUDP1, &w.NMUDP2, &w.NMUDP3, &w.NMUDP6, &w.NMUDP4, &w.NMUDP7, &w.NMUDP8,
                                        &w.NMUDP9, &w.NMUDP10});
}

} // namespace

// Members are built in the order the class declares them, not the order written here. stationView_
// must come before LanStation, which takes a reference to it. services_ and program_ come last, so
// the station is given the services parameter instead.
Tvesk2e::Tvesk2e(ui::Application& app, Services& services, Siblings& program)
    : ui::Form(app, "vesk2e", sj(kMainWindowCaption)),
      stationView_(std::make_unique<MainStationView>(*this)),
      LanStation(services.network, services.host, kInputEditionPortPlan, *stationView_, *stationView_),
      MemberTable(LanStation.members()), Membership(LanStation, *stationView_), services_(services), program_(program)
{
    // Visible from creation: the entry shows it as the loop starts.
    setVisible(false);
    app::keepInsideWorkAreaWhenShown(*this, services_.screens);
    // Known before the start-up timer runs: a peer that started earlier
    // may pair with this PC first, and the partner's name goes after them.
    MainBaseCaption = MainCaptionStem = MainCaptionAtStart = Caption();
    SubInputBaseCaption = SubInputCaptionStem = SubInputCaptionAtStart = sj("サブ入力ウィンド(ctrl+i)");
    // The control pointers are null until this call, and the lines below dereference them.
    createControls(*this);
    Explanation.emplace(*RichEdit3, services_);
    Explanation->tellProgramFolder();
    // Declared after Explanation in the class, so it is destroyed before the page it reports to.
    DatagramFailures.emplace(app, *Explanation);

    createWindowSwitchingControls(*this);

    OnClose = [this]() { FormClose(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    Edit35->OnChange = [this]() { Edit35Change(); };
    Edit30->OnChange = [this]() { Edit30Change(); };
    Edit30->OnExit = [this]() { Edit30Exit(); };
    ListBox2->OnClick = [this]() { ListBox2Click(); };
    Button39->OnClick = [this]() { Button39Click(); };
    Button36->OnClick = [this]() { Button36Click(); };
    Button38->OnClick = [this]() { Button38Click(); };
    CheckBox33->OnClick = [this]() { CheckBox33Click(); };
    CheckBox71->OnClick = [this]() { CheckBox71Click(); };
    CheckBox72->OnClick = [this]() { CheckBox72Click(); };
    for (ui::Edit* e : {Edit98, Edit99, Edit100})
        e->OnChange = [this]() { remoteBoxChange(); };
    Edit1->OnChange = [this]() { UpdateCommKeyOffset(); };

    // The station has held this view since its construction, when the controls were still null.
    // They are handed over before the sockets open.
    stationView_->attach({Edit35, Edit30, CheckBox7, CheckBox6, CheckBox22, CheckBox73, CheckBox42, CheckBox20, CheckBox12,
                          CheckBox71, CheckBox72, CheckBox19, {Edit98, Edit99, Edit100}, ComboBox2, &MemberSlots});
    attachSettingsViews(*this);
    remoteCommandSteps.attach({&LanStation, &inputEditionKeys(), &settingsBinding, Edit12, SettingsMemo, PageControl1, TabSheet1,
                               &displayLayout, &framelessToggle});
    createSockets(*this);
    wireReceivers();
    wireCommit();
    wireKeys();
    wirePalette();
    wireChannels();
    wireCipher();
    wireMembership();
    wireDisplayOptions();
    wireAutoSending();
    wireCaptionLog();
    wireInternet();
    wireSettings();
    // The layout, the frameless switch and the input keys over the page's
    // controls.
    const caption::forms::ScreenPage page{this, PageControl1, Panel6, RichEdit2, Image1, Image2, Timer1, Memo3, Edit77,
                                          RichEdit1, CheckBox67, {Edit8, Edit12, Edit9, Edit10, Edit43, Edit44},
                                          &Screen, Startup.settledFlag(), &ResizeSkipCount, &SavedAutoAdjust, &MemberTable.InputGroup};
    // This page also goes to inputPanel and framelessSteps, so its pointers give them one shared
    // ResizeSkipCount and SavedAutoAdjust.
    layoutSteps.attach(page);
    inputPanel.attach({page, TabSheet1, Panel1, RichEdit27, {Button13, Button12, Button14}, Edit6, Edit96});
    framelessSteps.attach(page);
    keySteps.attach({RichEdit1, RichEdit2, CheckBox52, CheckBox43, CheckBox47, Edit94, Edit95, Edit78, Edit79, Edit5,
                     Edit7, &FontDialog2});
}

// Defaulted here because the header only forward-declares MainStationView, and unique_ptr needs
// the complete type to delete it.
Tvesk2e::~Tvesk2e() = default;

namespace {

void notify(Tvesk2e& w, bool shown, const Bytes& cp932Text)
{
    // The two lambdas are the ways out: a message box, or a tagged line on the explanation page.
    lan::tellNotice(
        w.LanStation.peerChanges, shown, cp932Text, [&w](const std::string& t) { w.services().dialogs.showMessage(t); },
        [&w](const std::string& tag, const std::string& line) { w.AppendExplanationLog(tag, line); });
}

} // namespace

void Tvesk2e::warn(const Bytes& cp932Text) { notify(*this, CheckBox19->Checked(), cp932Text); }

void Tvesk2e::tell(const Bytes& cp932Text) { notify(*this, true, cp932Text); }

std::filesystem::path Tvesk2e::programFile(const Bytes& cp932Name) const
{
    // Read anew at each call, so one name can give different paths before and after the start-up
    // timer runs.
    const std::filesystem::path& own = Startup.programFolder();
    const std::filesystem::path folder = own.empty() ? services_.programFolder : own;
    return sys::programFile(folder, cp932Name);
}

} // namespace mirelo::input
