// The channel (ApplyChannel: leave the old one, move every channel-bound
// socket, show the number in every caption, search on the new one) and the
// copy to a display edition on this PC ("Ａｒｖｏに表示"): copies of what
// this program sends and relays of what it receives go to 127.0.0.1 at the
// dual-start ports, whatever this program's channel.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/peer_rules.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <utility>

namespace mirelo::input {

using text::sj;

namespace {

// What follows the channel number in the tool windows' captions. The
// desktop cover and the correction sender keep theirs.
std::vector<std::pair<ToolWindow*, const char*>> channelCaptions(const Siblings& p)
{
    return {
        {&p.eightPersonMonitorWindow(), " : ８人モニター(ctrl+8)"},
        {&p.templatePreRollMonitorWindow(), " : テンプレート前ロールモニタ"},
        {&p.functionKeyMemoWindow(), " : Ｆキー・メモ(ctrl+f)"},
        {&p.liaisonWindow(), " : 連絡(ctrl+r)"},
        {&p.heldLinesMonitorWindow(), " : ワ停止モニター"},
        {&p.templatePreRollWindow(), " : テンプレート・前ロール(ctrl+n)"},
        {&p.telopWindow(), " : お知らせ(ctrl+o)"},
        {&p.slidePreRollSenderWindow(), " : スライド前ロール送信(ctrl+L)"},
        {&p.internetWindow(), " :インターネット"},
        {&p.checkPaletteWindow(), " :確認修正パレット(ctrl+s)"},
        {&p.karaokeRemoteWindow(), " :カラオケ・送信リモコン(ctrl+k)"},
        {&p.correctionMonitorWindow(), " :確認修正モニター"},
    };
}

} // namespace

void Tvesk2e::wireChannels()
{
    ComboBox2->OnChange = [this]() { ComboBox2Change(); };
    CheckBox60->OnClick = [this]() { CheckBox60Click(); };
}

// The channel the PC is on already changes nothing, from the box as from a
// settings file or a partner's batch: partner, members and captions stay.
void Tvesk2e::ComboBox2Change()
{
    if (std::max(ComboBox2->ItemIndex(), 0) != LanStation.currentChannel())
        ApplyChannel();
}

void Tvesk2e::ShowBaseCaptions(const Bytes& partnerMark)
{
    setCaption(MainBaseCaption + partnerMark);
    if (program_.toolWindowsCreated())
        program_.subInputWindow().setCaption(SubInputBaseCaption + partnerMark);
}

void Tvesk2e::ApplyChannel()
{
    // Goodbye on the old channel while the sockets are still on it.
    if (!Membership.leaveChannel())
        return;

    const int index = ComboBox2->ItemIndex();
    const Bytes n = text::intToStr(index < 0 ? 0 : index + 1);
    MainBaseCaption = n + " : " + MainCaptionStem;
    SubInputBaseCaption = n + " : " + SubInputCaptionStem;
    ShowBaseCaptions();

    const net::UdpSocket* stays = nullptr;
    if (program_.toolWindowsCreated()) {
        for (const auto& [window, text] : channelCaptions(program_))
            window->setCaption(n + sj(text));
        // The karaoke remote's one socket serves the mode that is ticked;
        // with neither it stays where it is.
        TFmojikara& karaoke = program_.karaokeRemoteWindow();
        if (const std::optional<PortRole> role = karaoke.ModeRole())
            LanStation.changeRole(*karaoke.NMUDP1, *role);
        else
            stays = karaoke.NMUDP1;
    }
    // The station moves the tool windows' sockets too, in the plan's order.
    LanStation.moveToChannel(index < 0 ? 0 : index, stays);

    SearchMembers();
}

void Tvesk2e::CheckBox60Click()
{
    if (!CheckBox60->Checked() || !Startup.settled())
        return;
    warn(sj(
    "＜２重起動ＡｒｖｏをＢｅｌａｎの表示にする＞\n"
    "\n"
    "チャネルの『２重起動した「Ａｒｖｏに表示」』チェックを入れると、同じパソコンで２重起動した\n"
    "Ａｒｖｏに入力や受信した文などを表示することができます。\n"
    "\n"
    "＜使い方＞\n"
    "１）ノートテイクなどで、入力機を見てもらう場合、Ｂｅｌａｎで入力しながら、２重起動したＡｒｖｏで\n"
    "ルビなどを表示することができます。\n"
    "２）Ｂｅｌａｎで入力する時、文字色、ルビ、スライド前ロール、カラオケなどＡｒｖｏでないと確認\n"
    "できない表示を入力機でモニターすることができます。\n"
    "\n"
    "＜利用手順＞\n"
    "１）Ａｒｖｏを起動し、チャネルで「２重起動用」を選びます。（Ｂｅｌａｎが先でもよい。）\n"
    "２）Ｂｅｌａｎを起動し、チャンネルの『２重起動した「Ａｒｖｏに表示」』チェックを入れます。\n"
    "３）Ａｒｖｏで、ルビ、文字カラ、スライド前ロールなど表示機と同じ表示設定をします。\n"
    "４）Ｂｅｌａｎで、入力用の表示設定をします。\n"
    "　　Ｂｅｌａｎは、ＣＰＵ負荷を下げるため「ワープロ画面」にすることを推奨します。\n"
    "５）Ｂｅｌａｎで入力しながら、Ａｒｖｏの表示部が見易いようにウィンドをレイアウトします。\n"
    "　　２重起動のＢｅｌａｎとＡｒｖｏの表示設定を保存しておくと良いと思います。\n"
    "\n"
    "＜ウインドレイアウトのヒント＞\n"
    "１）例えば、Ａｒｖｏ表示部をふつうＢｅｌａｎ表示部を置く所に置きます。\n"
    "２）その下にＢｅｌａｎのサブ入力ウィンドを置きます。\n"
    "　　Ｂｅｌａｎのメインウィンドは、大きさはそのままにして画面の右端にはみ出すように\n"
    "　　｢仮置き」します。Ｂｅｌａｎの設定を変更する時は、画面の中に移動させて操作します。\n"
    "　　残りのスペースにＢｅｌａｎの他のウィンドを開きます。Ａｒｖｏは表示部のみとします。"));
}

bool Tvesk2e::FromThisPc(const std::string& fromAddress) const
{
    return isCopyFromThisPc(fromAddress, CheckBox60->Checked());
}

bool Tvesk2e::TakesWindowChangesFrom(const std::string& fromAddress) const
{
    return !FromThisPc(fromAddress) && LanStation.acceptsWindowChangesFrom(fromAddress);
}

void Tvesk2e::CopyToThisPc(PortRole role, const Bytes& datagram)
{
    if (CheckBox60->Checked())
        LanStation.relayToDualStart(role, datagram);
}

void Tvesk2e::RelayToThisPc(PortRole role, const Bytes& text)
{
    // The display edition here deciphers every port its peers encipher; a
    // relay in clear beside enciphered copies would reach it as empty
    // lines (or the copies would, with its cipher off).
    if (!CheckBox60->Checked())
        return;
    const PortSpec* spec = LanStation.plan().find(role);
    LanStation.relayToDualStart(role, spec && spec->cipher ? EncryptIfEnabled(text) : text);
}

} // namespace mirelo::input
