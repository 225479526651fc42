// The group "自分のパソコン" of the page "ﾊﾟｰﾄﾅｰ" and the remote-address
// boxes: the own-address check, the address list, and the address tools.
#include "input-edition/main_window/main_window.h"

#include "suite/lan/forms/own_pc_group.h"
#include "suite/lan/forms/remote_search_texts.h"
#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

void Tvesk2e::Edit35Change()
{
    // Every way the own address is set (read at creation, chosen from the
    // list, read again, typed, moved by a peer's answer) passes here. An address
    // that is none is replaced by the fallback, which runs this handler again.
    if (ownPcGroup().checkOwnAddress(services_.network))
        return;
    warn(sj("入力したＩＰアドレスが間違っていたので\n１０．１４．１．１に書き換えました。\nこのままでは、他のＭｉｒｅｌｏと通信できません。\n\n書き換えている途中も通信しているため、挿入削除を\nうまく使って正しいＩＰの形を維持して書き換えてください。\n\n起動した時にこのメッセージが出る場合は、次のチェックをしてください。\n１）ＬＡＮカードが入っていない。\n２）「ＩＰアドレスを自動取得」にしているのにネットワークに接続していない。\n３）ＩＰアドレスが正しく設定されていない。"));
}

lan::forms::OwnPcGroup Tvesk2e::ownPcGroup() { return lan::forms::OwnPcGroup({Edit30, Edit35, ListBox2, Button39}); }

void Tvesk2e::Edit30Change() { OwnNameEdited = true; }

void Tvesk2e::Edit30Exit()
{
    if (OwnNameEdited)
        warn(sj("「自分のパソコン」の「名前」を変えた時は、\n新しい名前を他のパソコンに表示するために\n「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n２）「メンバーを捜す」ボタンを押す。"));
    OwnNameEdited = false;
}

void Tvesk2e::ListBox2Click() { ownPcGroup().takeListedAddress(); }

void Tvesk2e::Button39Click()
{
    ReadOwnIpAddresses();
    LoadOwnNameFromStartupSettings();
}

void Tvesk2e::Button36Click()
{
    lan::openWinipcfg(services_.shell, [this](const Bytes& text) { warn(text); });
}

void Tvesk2e::Button38Click()
{
    lan::openIpconfig(services_.shell, [this](const Bytes& text) { warn(text); });
}

void Tvesk2e::CheckBox33Click()
{
    if (CheckBox33->Checked())
        warn(sj("「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを\n入れた時に自分の入力が自分の表示部に表示されないパソコンがあります。\nそのような場合に、このチェックを入れると自分の入力を表示するようになります。\n\n＜注意＞\n正常に表示されるパソコンで、このチェックを入れると自分の入力が２重に表示され\nるようになるのでチェックを入れないでください。\n\n正常に表示されるパソコンでチェックを入れた場合、Undo（Ｆ９キー）しても１つしか\n入力部に戻りません。「ＬＡＮに入力を流す」のチェックを外すと不具合のあるパソコン\nと同じ表示となります。"));
}

void Tvesk2e::remoteBoxChange() { CheckBox71->setChecked(false); }

void Tvesk2e::CheckBox71Click()
{
    if (!CheckBox71->Checked()) {
        CheckBox72->setChecked(false);
        return;
    }
    static const char* const ordinals[3] = {"１", "２", "３"};
    ui::Edit* const boxes[3] = {Edit98, Edit99, Edit100};
    for (int i = 0; i < 3; ++i) {
        if (CheckIpAddress(boxes[i]->Text()) != 1)
            continue;
        warn(sj(ordinals[i]) + sj("番目のＩＰアドレスが間違っています。\nアドレスは、半角で「192.168.100.123」の様に入力します。"));
        // Unticks this box again through the address box's change.
        boxes[i]->setText(Bytes());
        return;
    }
    if (Startup.settled())
        warn(lan::forms::remoteNetworksExplanation());
}

void Tvesk2e::CheckBox72Click()
{
    if (!CheckBox72->Checked())
        return;
    if (Startup.settled())
        warn(lan::forms::singleAddressesExplanation());
    CheckBox71->setChecked(true);
}

} // namespace mirelo::input
