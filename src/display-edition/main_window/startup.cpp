// Creation, the start-up timer, closing, and the own-PC group.
#include "display-edition/main_window/main_window.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/forms/own_pc_group.h"
#include "display-edition/tool_windows/splash_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"
#include "suite/startup/flow_with_view.h"

namespace mirelo::display {

using text::sj;

namespace {

lan::forms::OwnPcGroup ownPcGroup(Tvesk2e& w) { return lan::forms::OwnPcGroup({w.Edit30, w.Edit35, w.ListBox2, w.Button39}); }

// The start-up settings file into the settings memo; a file that cannot be
// taken leaves the memo empty, as a missing one does. A link at its name is
// refused, as at every name of the program folder: the file that is
// applied at every start is the folder's own.
bool loadStartupSettings(Tvesk2e& w, bool tellPage)
{
    return LoadSettingsFile(w, programFile(w, sj(startup::kStartupSettingsFile)), sys::FollowLinks::No, tellPage);
}

} // namespace

// What this window does its own way at creation and at the start-up timer
// (a friend of the window: it sets the flags and the folder the steps give).
class StartupSteps final : public startup::StartupView {
public:
    explicit StartupSteps(Tvesk2e& w) : w_(w) {}

    void layOutDisplay() override { w_.InitDisplayLayout(); }
    bool readOwnAddresses() override
    {
        w_.ReadOwnIpAddresses();
        // The box's own check has put the fallback in place of any address
        // of the wrong form: only the failure text is left here.
        return CheckIpAddress(w_.Edit35->Text()) == 0;
    }
    void warn(const std::string& text) override { w_.warn(text); }
    bool loadStartupSettings(bool tellPage) override { return display::loadStartupSettings(w_, tellPage); }
    void searchMembers() override { w_.SearchMembers(); }
    void takeProgramFolder(const std::filesystem::path& folder) override { w_.Startup.takeProgramFolder(folder); }
    void takeCaptions() override { initCaptions(w_); }
    void applySettingsFromMemo() override { w_.ApplySettingsFromMemo(); }
    void redrawScreens() override
    {
        w_.RedrawScreen1();
        w_.RedrawScreen2();
    }
    void updateCommKeyOffset() override { w_.UpdateCommKeyOffset(); }
    void startupDone() override { w_.Startup.markDone(); }
    void settingsSettled() override { w_.Startup.markSettled(); }
    ui::Form* splash() const override { return w_.program().splash(); }

private:
    Tvesk2e& w_;
};

namespace {

// The suite's steps over this window's controls, made for the handler that
// runs them. No file dialogs: this window gives its dialogs their folder
// each time they open.
using StartupRun = startup::FlowWithView<StartupSteps>;

} // namespace

startup::StartupControls Tvesk2e::startupControls()
{
    return {this, Timer2, CheckBox5, RichEdit2, Panel6, Label67, Edit11, Edit30, ListBox2, PageControl1, TabPartner,
            SettingsMemo, {}, &Screen.scroll().ScrollTickMs};
}

void Tvesk2e::FormCreate() { StartupRun(*this, startupControls(), LanStation, services_).flow.create(); }

int Tvesk2e::ReadOwnIpAddresses() { return ownPcGroup(*this).read(services_.host); }

void Tvesk2e::LoadOwnNameFromStartupSettings()
{
    StartupRun(*this, startupControls(), LanStation, services_).flow.loadOwnName();
}

void Tvesk2e::Timer2Timer() { StartupRun(*this, startupControls(), LanStation, services_).flow.finish(); }

void initCaptions(Tvesk2e& w)
{
    // The designed captions: a partner found during the first five seconds
    // has already put its mark on the shown caption, which must not become
    // part of the window's own caption.
    const Bytes own = sj(kMainWindowCaption);
    w.MainCaption = {own, own, own};
    const Bytes remoteOwn = sj("設定送信ウィンド(ctrl+i)");
    w.RemoteSettingsCaption = {remoteOwn, remoteOwn, remoteOwn};
}

void Tvesk2e::FormClose()
{
    CancelPartner();
    SendLeaveToMembers();
}

void Tvesk2e::Edit35Change()
{
    // Every way the own address is set (read at creation, chosen from the
    // list, read again, typed, moved by a peer's answer) passes here. An address
    // that is none is replaced by the fallback, which runs this handler again.
    if (ownPcGroup(*this).checkOwnAddress(services_.network))
        return;
    warn(sj("入力したＩＰアドレスが間違っていたので\n１０．１４．１．１に書き換えました。\nこのままでは、他のＭｉｒｅｌｏと通信できません。\n\n書き換えている途中も通信しているため、挿入削除を\nうまく使って正しいＩＰの形を維持して書き換えてください。\n\n起動した時にこのメッセージが出る場合は、次のチェックをしてください。\n１）ＬＡＮカードが入っていない。\n２）「ＩＰアドレスを自動取得」にしているのにネットワークに接続していない。\n３）ＩＰアドレスが正しく設定されていない。\n"));
}

void Tvesk2e::Edit35Exit()
{
    warn(sj("ここでＩＰアドレスを変更する事はできません。\nＩＰアドレスを変更するには、コントロールパネル\nのネットワークで行います。\n\nＭｉｒｅｌｏが正しいＩＰアドレスを検出できない\n場合のみ、ここに正しいＩＰを入れてください。"));
}

void Tvesk2e::Edit30Exit()
{
    warn(sj("「自分のパソコン」の「名前」を変えた時は、\n新しい名前を他のパソコンに表示するために\n「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n２）「メンバーを捜す」ボタンを押す。"));
}

void Tvesk2e::ListBox2Click() { ownPcGroup(*this).takeListedAddress(); }

void Tvesk2e::Button39Click()
{
    ReadOwnIpAddresses();
    LoadOwnNameFromStartupSettings();
}

void Tvesk2e::Button36Click()
{
    lan::openWinipcfg(services_.shell, [this](const Bytes& text) { warn(text); });
}

} // namespace mirelo::display
