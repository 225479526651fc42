// Creation, the start-up timer, closing, and the own-PC group.
#include "display-edition/main_window/main_window.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/own_pc.h"
#include "display-edition/tool_windows/splash_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"

namespace mirelo::display {

using text::sj;

namespace {
const char* const kFallbackOwnAddress = "10.14.1.1";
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

// The group "自分のパソコン" as the suite's read of the own PC fills it.
struct OwnPcGroup final : lan::OwnPcView {
    Tvesk2e& w;
    explicit OwnPcGroup(Tvesk2e& window) : w(window) {}
    void setOwnName(const std::string& name) override { w.Edit30->setText(name); }
    void setOwnAddress(const std::string& address) override { w.Edit35->setText(address); }
    void setAddressList(const std::vector<std::string>& entries, bool pick) override
    {
        w.ListBox2->clearItems();
        for (const std::string& e : entries)
            w.ListBox2->addItem(e);
        if (!pick)
            return;
        ui::FontSpec red = w.ListBox2->font();
        red.Color = ui::clRed;
        w.Button39->setVisible(false);
        w.ListBox2->setFont(red);
        w.ListBox2->setVisible(true);
    }
};

} // namespace

int Tvesk2e::ReadOwnIpAddresses()
{
    OwnPcGroup group(*this);
    return lan::readOwnIpAddresses(services_.host, group);
}

// The start-up settings file into the settings memo; a file that cannot be
// taken leaves the memo empty, as a missing one does.
static bool loadStartupSettings(Tvesk2e& w, bool tellForeignBytes = true)
{
    return LoadSettingsFile(w, programFile(w, sj(kStartupSettingsFile)), sys::FollowLinks::Yes, tellForeignBytes);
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
    // list, read again, typed, moved by a peer's answer) passes here. Peers
    // take a message only from the address it names, so the sockets send
    // from the own address; one that is not this PC's (typed, or the
    // fallback) leaves the system's choice.
    if (CheckIpAddress(Edit35->Text()) == 0) {
        services_.network.setSourceAddress(Edit35->Text());
        return;
    }
    // Runs this handler again with the fallback.
    Edit35->setText(kFallbackOwnAddress);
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

void Tvesk2e::ListBox2Click()
{
    const int i = ListBox2->ItemIndex();
    if (i < 0 || i >= static_cast<int>(ListBox2->Items().size()))
        return;
    Edit35->setText(ListBox2->Items()[static_cast<std::size_t>(i)]);
    ListBox2->setVisible(false);
    Button39->setVisible(true);
}

void Tvesk2e::Button39Click()
{
    ReadOwnIpAddresses();
    LoadOwnNameFromStartupSettings();
}

void Tvesk2e::Button36Click()
{
    warn(sj("winipcfg.exeは、Windows95,98,MeでＩＰアドレスを表示します。\nWindows2000,XPは、「ipconfig｣のボタンを押してください。\n\nＬＡＮで使用する時はＬＡＮカードのＩＰアドレスを見てください。\n電話回線を使いダイアルアップでインターネットに接続している時は、\nPPPのＩＰアドレスを見てください。"));
    services_.shell.open("winipcfg.exe", "");
}

} // namespace mirelo::display
