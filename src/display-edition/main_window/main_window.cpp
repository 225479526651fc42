/*
 * Builds the main window in one long constructor, turns its notices into message boxes and log
 * lines, and resolves program file paths. Controls are created first, then handed as pointers to
 * the step objects that work on them; the event handlers are hooked next and the LAN sockets
 * opened at the end. The order matters throughout, because the later stages dereference or copy
 * control pointers set by the earlier ones.
 */
#include "display-edition/main_window/main_window.h"

#include "display-edition/main_window/station_view.h"
#include "suite/lan/main_sockets.h"
#include "platform/app/window_placement.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

// The port handlers keep a reference to the window, so they may be called only while it lives.
void createSockets(Tvesk2e& w)
{
    const lan::DelaySockets delay{&w.chien_NMUDP1, &w.chien_NMUDP2, &w.chien_NMUDP3,
                                  [&w](PortRole role) { return delayPortHandler(w, role); }};
    lan::openMainSockets(w.LanStation, {&w.NMUDP1, &w.NMUDP2, &w.NMUDP3, &w.NMUDP6, &w.NMUDP4, &w.NMUDP7, &w.NMUDP8,
                                        &w.NMUDP9, &w.NMUDP10},
                         &delay);
}

} // namespace

// LanStation is built on *stationView_, while MemberTable and Membership are built on LanStation.
// C++ initialises members in the order the class declares them, not in the order of this list, so
// the declarations must keep stationView_, LanStation and then these two in sequence.
Tvesk2e::Tvesk2e(ui::Application& app, Services& services, Siblings& program)
    : ui::Form(app, "vesk2e", sj(kMainWindowCaption)), Build(program.build()),
      stationView_(std::make_unique<MainStationView>(*this)),
      LanStation(services.network, services.host, *Build.portPlan, *stationView_, *stationView_),
      MemberTable(LanStation.members()), Membership(LanStation, *stationView_), services_(services), program_(program)
{
    setVisible(false);
    app::keepInsideWorkAreaWhenShown(*this, services_.screens);
    createControls(*this);
    // Explanation needs an existing RichEdit3, so it is emplaced here and not in the initialiser
    // list; DatagramFailures takes Explanation in turn and must follow it.
    Explanation.emplace(*RichEdit3, services_);
    Explanation->tellProgramFolder();
    Explanation->tellMissingVideo();
    DatagramFailures.emplace(app, *Explanation);
    createCaptionControls(*this);
    createDisplayControls(*this);
    Screen.attach({RichEdit2, Timer1, Image1, Image2}, screenView_);
    Screen.options().inputFold = Build.fold == FoldRoad::InputFold;
    createBackgroundControls(*this);
    // Has to come after RichEdit2 and the display pages exist: it hooks a key handler on RichEdit2
    // and places groups on those pages.
    createInputControls(*this);
    createMonitorControls(*this);
    // The layout, the frameless switch and the input keys over the page's
    // controls.
    const caption::forms::ScreenPage page{this, PageControl1, Panel6, RichEdit2, Image1, Image2, Timer1, Memo3, Edit77,
                                          RichEdit1, CheckBox67, {Edit8, Edit12, Edit9, Edit10, Edit43, Edit44},
                                          &Screen, Startup.settledFlag(), &ResizeEventsToSkip, &SavedAutoAdjust, &MemberTable.InputGroup};
    // LayoutInputArea only forwards to inputPanel, so the panel must have its controls before that
    // call.
    inputPanel.attach({page, TabSheet1, Panel1, RichEdit27, {Button13, Button12, Button14}, Edit6, Edit96});
    // Both parts exist now: the bottom panel takes its height and the
    // display panel the rest of the page.
    LayoutInputArea();
    createInputLayoutControls(*this);
    createTagControls(*this);
    createRubyControls(*this);
    createFontControls(*this);
    createSettingsCommandControls(*this);
    createDelayControls(*this);
    createDisplayTextControls(*this);
    createTrimTimer(*this);
    createAppearanceControls(*this);
    createCoverControls(*this);
    createWindowSwitchingControls(*this);
    // Both get the same page as inputPanel, so all three work on one Screen and on the same flags,
    // such as ResizeEventsToSkip.
    layoutSteps.attach(page);
    framelessSteps.attach(page);
    keySteps.attach({RichEdit1, RichEdit2, CheckBox52, CheckBox43, CheckBox50, Edit94, Edit95, Edit78, Edit79, Edit5,
                     Edit7, &FontDialog2});
    // Given again by the start-up timer; set here so that a caption change
    // in the first five seconds (cipher, pairing) has them to work on.
    initCaptions(*this);

    OnClose = [this]() { FormClose(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    // Setting an edit's text runs its OnChange, so texts filled in before this point do not reach
    // the handlers hooked from here on.
    Edit35->OnChange = [this]() { Edit35Change(); };
    Edit35->OnExit = [this]() { Edit35Exit(); };
    Edit30->OnExit = [this]() { Edit30Exit(); };
    ListBox2->OnClick = [this]() { ListBox2Click(); };
    Button39->OnClick = [this]() { Button39Click(); };
    Button36->OnClick = [this]() { Button36Click(); };
    Button72->OnClick = [this]() { Button72Click(); };

    ComboBox2->OnChange = [this]() { ComboBox2Change(); };
    Button47->OnClick = [this]() { Button47Click(); };
    // k is captured by value, so each slot's handler keeps its own index from 0 to 7; a reference
    // would dangle after the loop.
    for (int k = 0; k < 8; ++k) {
        MemberSlots[k].address->OnChange = [this, k]() { slotAddressChange(k); };
        MemberSlots[k].name->OnChange = [this, k]() { slotNameChange(k); };
    }
    CheckBox71->OnClick = [this]() { CheckBox71Click(); };
    CheckBox72->OnClick = [this]() { CheckBox72Click(); };
    for (ui::Edit* e : {Edit98, Edit99, Edit100})
        e->OnChange = [this]() { remoteBoxChange(); };
    // Group numbers start at 1 while the array starts at 0: GroupRadios[0] calls
    // groupRadioClick(1) and GroupRadios[5] calls groupRadioClick(6). The radio at index 6 has a
    // handler of its own.
    for (int g = 0; g < 6; ++g)
        GroupRadios[g]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    GroupRadios[6]->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
    CheckBox41->OnClick = [this]() { CheckBox41Click(); };
    Edit1->OnChange = [this]() { UpdateCommKeyOffset(); };
    wireMembershipHandlers(*this);
    wireCaptionHandlers(*this);
    wireRewriteHandlers(*this);

    // The view was made before any control existed and receives its controls only now.
    stationView_->attach({Edit35, Edit30, CheckBox7, CheckBox6, CheckBox22, CheckBox73, CheckBox42, CheckBox24, CheckBox12,
                          CheckBox71, CheckBox72, CheckBox23, {Edit98, Edit99, Edit100}, ComboBox2, &MemberSlots});
    attachSettingsViews(*this);
    remoteCommandSteps.attach({&LanStation, &keyTable(), &settingsBinding, Edit12, SettingsMemo, PageControl1, TabSheet1,
                               &displayLayout, &framelessToggle});
    // Comes after the attach calls, since LanStation works through stationView_, which has no
    // controls until then.
    createSockets(*this);
}

Tvesk2e::~Tvesk2e()
{
    // A look whose write was still booked goes to the switch file now.
    lookSwitch.flush();
}

namespace {

// Gives lan::tellNotice both outlets, the message box and the explanation log, along with the
// shown flag and the station's peerChanges.
void notify(Tvesk2e& w, bool shown, const Bytes& cp932Text)
{
    lan::tellNotice(
        w.LanStation.peerChanges, shown, cp932Text, [&w](const std::string& t) { w.services().dialogs.showMessage(t); },
        [&w](const std::string& tag, const std::string& line) { AppendExplanationLog(w, tag, line); });
}

} // namespace

// CheckBox23 is read at each call, so switching it affects the next warning.
void Tvesk2e::warn(const Bytes& cp932Text) { notify(*this, CheckBox23->Checked(), cp932Text); }

// Passes shown as true whatever CheckBox23 says.
void Tvesk2e::tell(const Bytes& cp932Text) { notify(*this, true, cp932Text); }

// The folder is chosen anew on each call, so callers need not wait for the start-up timer.
std::filesystem::path programFile(const Tvesk2e& w, const Bytes& cp932Name)
{
    // Before the start-up timer has set the program folder, the folder of the
    // program file is the same folder.
    const std::filesystem::path& own = w.Startup.programFolder();
    const std::filesystem::path folder = own.empty() ? w.services().programFolder : own;
    return sys::programFile(folder, cp932Name);
}

} // namespace mirelo::display
