// The group "自分のパソコン" of the page "ﾊﾟｰﾄﾅｰ": the own-address check,
// the address list, the address tools, and "入力をＬＡＮに流す。".
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/practice_remote_window.h"
#include "suite/lan/forms/own_pc_group.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;
using lan::CheckIpAddress;

lan::forms::OwnPcGroup Tvesk2e::ownPcGroup() { return lan::forms::OwnPcGroup({Edit30, Edit35, ListBox2, Button39}); }

void Tvesk2e::Edit35Change()
{
    // Every way the own address is set (read at creation, chosen from the
    // list, read again, typed) passes here. An address that is none is
    // replaced by the fallback, which runs this handler again.
    const Bytes refused = Edit35->Text();
    if (ownPcGroup().checkOwnAddress(services_.network))
        return;
    AppendCommLog(sj("不正ＩＰ："), lan::loggablePeerText(refused), true);
    tell(sj("入力したＩＰアドレスが間違っていたので\n１０．１４．１．１に書き換えました。\nこのままでは、他のＭｉｒｅｌｏと通信できません。\n\n書き換えている途中も通信しているため、挿入削除を\nうまく使って正しいＩＰの形を維持して書き換えてください。"));
}

void Tvesk2e::Edit35Exit()
{
    tell(sj("ここでＩＰアドレスを変更する事はできません。\nＩＰアドレスを変更するには、コントロールパネル\nのネットワークで行います。\n\nＭｉｒｅｌｏが正しいＩＰアドレスを検出できない\n場合のみ、ここに正しいＩＰを入れてください。"));
}

void Tvesk2e::Edit30Exit()
{
    tell(sj("「自分のパソコン」の「名前」を変えた時は、\n新しい名前を他のパソコンに表示するために\n「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n２）「メンバーを捜す」ボタンを押す。"));
}

void Tvesk2e::ListBox2Click() { ownPcGroup().takeListedAddress(); }

void Tvesk2e::Button39Click()
{
    ReadOwnIpAddresses();
    LoadOwnNameFromStartupSettings();
}

void Tvesk2e::Button36Click()
{
    tell(sj("winipcfg.exeは、Ｗｉｎｄｏｗｓが認識している\n") + sj("ＩＰアドレスを表示します。ＬＡＮで使用する時は\n") +
         sj("ＬＡＮカードのＩＰアドレスを見てください。\n") + sj("電話でインターネットに接続している時は、\n") +
         sj("ＰＰＰのＩＰアドレスを見てください。"));
    if (services_.shell.open("winipcfg.exe", ""))
        return;
    if (!build().winipcfgFallback) {
        tell(sj("winipcfgを起動できませんでした。"));
        return;
    }
    tell(sj("winipcfg.exeが起動できませんでした。\n") + sj("このパソコンが、WindowsXP,2000なら\n") +
         sj("DOSウィンドを開きますので\n") + sj("ipconfig.exeを起動してください。\n"));
    if (!services_.shell.open(build().winipcfgFallback, ""))
        tell(sj("ipconfig.exeも起動できませんでした。\n"));
}

// Edit3Change .. Edit88Change: a slot whose address is no longer one is no
// member.
void Tvesk2e::slotAddressChange(int k)
{
    MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
    if (CheckIpAddress(s.address->Text()) != 0)
        s.member->setChecked(false);
}

void Tvesk2e::CheckBox22Click()
{
    const bool on = CheckBox22->Checked();
    if (CheckBox47->Checked())
        Button12->setCaption(on ? sj("○") : sj("×"));
    if (program_.toolWindowsCreated()) {
        TForm4& practice = program_.practiceRemoteWindow();
        practice.Label12->setVisible(on);
        practice.Label11->setVisible(!on);
        if (practice.CheckBox3->Checked() != on)
            practice.CheckBox3->setChecked(on);
    }
    CheckBox41->setChecked(on);
    ui::FontSpec font = CheckBox22->font();
    font.Color = on ? ui::clWindowText : ui::clRed;
    CheckBox22->setFont(font);
}

} // namespace mirelo::older
