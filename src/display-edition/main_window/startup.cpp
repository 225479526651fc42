// Creation, the start-up timer, closing, and the own-PC group.
#include "display-edition/main_window/main_window.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/forms/own_pc_group.h"
#include "display-edition/tool_windows/splash_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"

namespace mirelo::display {

using text::sj;

namespace {
const char* const kStartupSettingsFile = "自動読込表示設定.dp9";
} // namespace

void Tvesk2e::FormCreate()
{
    InitDisplayLayout();
    ReadOwnIpAddresses();
    if (CheckIpAddress(Edit35->Text()) != 0) {
        warn(sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。"));
        return;
    }
    LoadOwnNameFromStartupSettings();
    SearchMembers();
    Timer2->setInterval(5000);
}

namespace {

lan::forms::OwnPcGroup ownPcGroup(Tvesk2e& w) { return lan::forms::OwnPcGroup({w.Edit30, w.Edit35, w.ListBox2, w.Button39}); }

} // namespace

int Tvesk2e::ReadOwnIpAddresses() { return ownPcGroup(*this).read(services_.host); }

// The start-up settings file into the settings memo; a file that cannot be
// taken leaves the memo empty, as a missing one does. A link at its name is
// refused, as at every name of the program folder: the file that is
// applied at every start is the folder's own.
static bool loadStartupSettings(Tvesk2e& w, bool tellPage = true)
{
    return LoadSettingsFile(w, programFile(w, sj(kStartupSettingsFile)), sys::FollowLinks::No, tellPage);
}

void Tvesk2e::LoadOwnNameFromStartupSettings()
{
    // The start-up timer loads the file again and tells what it holds.
    loadStartupSettings(*this, false);
    // From the last line up to the second (the first is the header): the
    // last key 166 wins, read as every field is (at most 99 bytes).
    if (const std::optional<Bytes> name = settings::lastValueOf(SettingsMemo->lines(), "166"))
        Edit30->setText(*name);
}

void Tvesk2e::Timer2Timer()
{
    Timer2->setInterval(0);
    ProgramFolder = services_.programFolder;
    CheckBox5->setChecked(true);
    initCaptions(*this);
    RichEdit2->setWidth(Panel6->Width());
    RichEdit2->setHeight(Panel6->Height());

    if (loadStartupSettings(*this)) {
        Label67->setCaption(sj(kStartupSettingsFile));
        ApplySettingsFromMemo();
    }
    RedrawScreen1();
    RedrawScreen2();

    // Exactly one member found during the first five seconds: ask it.
    if (MemberSlots[0].member->Checked() && !MemberSlots[1].member->Checked()) {
        MemberTable.PartnerSlot = 0;
        LanStation.sendPartnerRequest(0);
    }
    Screen.scroll().ScrollTickMs = text::strToInt(Edit11->Text());
    Show();
    StartupDone = true;
    UpdateCommKeyOffset();
    if (app::SplashWindow* splash = program_.splash())
        splash->Close();
    SettingsSettled = true;
    Show();
    BringToFront();

    if (ListBox2->font().Color == ui::clRed) {
        PageControl1->setActivePage(TabPartner);
        services_.dialogs.showMessage(
            sj("複数のＩＰアドレスが見つかりました。\n「自分のパソコン」の「赤いＩＰアドレスの一覧」から\nＭｉｒｅｌｏで使うＩＰアドレスをクリックしてください。"));
    }
}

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
