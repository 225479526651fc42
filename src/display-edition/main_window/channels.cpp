// The channel: moving every socket of the window and of the tool windows,
// and the captions that show it.
#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/tool_window.h"
#include "platform/text/cp932.h"


namespace mirelo::display {

using text::sj;

int channelIndex(const Tvesk2e& w) { return std::max(w.ComboBox2->ItemIndex(), 0); }

// The channel the PC is on already changes nothing, from the box as from a
// settings file or a partner's batch: partner, members and captions stay.
void Tvesk2e::ComboBox2Change()
{
    if (channelIndex(*this) != LanStation.currentChannel())
        ApplyChannel();
}

void showMainCaption(Tvesk2e& w, const Bytes& suffix)
{
    w.setCaption(w.MainCaption.current + suffix);
    if (TForm14* remoteSettings = w.program().remoteSettingsWindowIfMade())
        remoteSettings->setCaption(w.RemoteSettingsCaption.current + suffix);
}

void ShowCaptions(Tvesk2e& w)
{
    DisplayMemberTable& members = w.MemberTable;
    if (members.HasPartner && members.partnerSet())
        showMainCaption(w, "  <" + members[members.PartnerSlot - 1].nameText() + ">");
    else
        showMainCaption(w, {});
}

void Tvesk2e::ApplyChannel()
{
    // Leave the old channel while the sockets are still on it.
    if (!Membership.leaveChannel())
        return;

    const int index = channelIndex(*this);
    const Bytes n = text::intToStr(index + 1);
    MainCaption.current = n + " : " + MainCaption.base;
    RemoteSettingsCaption.current = n + " : " + RemoteSettingsCaption.base;
    showMainCaption(*this, {});
    for (ToolWindow* w : program_.toolWindows())
        w->showChannel(n);
    // Every window's sockets are the station's.
    LanStation.moveToChannel(index);

    if (index != kDualStartChannel) {
        SearchMembers();
        Button47->setVisible(true);
        return;
    }
    Button47->setVisible(false);
    CheckBox73->setChecked(false);
    CheckBox18->setChecked(false);
    if (Startup.settled())
        warn(sj(
            "＜２重起動ＡｒｖｏをＢｅｌａｎの表示にする＞\n"
            "このチャンネルでは、同じパソコンで起動したＢｅｌａｎ（入力用）が受信した文と入力した文を、"
            "このＡｒｖｏが表示します。\n\n"
            "１）ＢｅｌａｎとＡｒｖｏを同じパソコンで起動します（２つ目は「いいえ」で起動）。\n"
            "２）Ａｒｖｏの「パートナー」ページの「チャンネル」を「２重起動用」にします。\n"
            "３）Ｂｅｌａｎは普段通りのチャンネルで入力班に入ります。\n"
            "４）Ａｒｖｏの表示部を画面の上に、Ｂｅｌａｎの入力部を下に並べてください。\n\n"
            "このチャンネルは１３チャンネルです（キャプションに「13」と表示されます）。\n"
            "他のＭｉｒｅｌｏを探す必要がないので「メンバーを捜す」ボタンは隠れます。\n"
            "チャンネルは設定と一緒に保存されますが、Ｂｅｌａｎがその設定ファイルを読むと１チャンネルになります。"));
}

} // namespace mirelo::display
