// Internet mode, the search rows, the IP address list and its file.
#include "input-edition/tool_windows/internet_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/lan/ip_address.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;

namespace {

const char* const kRowOrdinals[8] = {"１", "２", "３", "４", "５", "６", "７", "８"};

const char* const kIp2Filter = "IPアドレスリスト(*.ip2)|*.ip2|全てのファイル(*.*)|*.*";

} // namespace

int TFip_list::SplitNameAddress(const Bytes& entry)
{
    internet::Entry parts{EntryName, EntryAddress};
    const int r = internet::splitNameAddress(entry, parts);
    if (r == 1)
        message(sj("カンマの数が多すぎる。"));
    else if (r == 2)
        message(sj("カンマの数が少なすぎる。"));
    else {
        EntryName = parts.name;
        EntryAddress = parts.address;
    }
    return r;
}

int TFip_list::CheckGlobalIpAddress(const Bytes& address, const Bytes& label)
{
    const int r = lan::CheckGlobalIpAddress(address, CheckBox7->Checked());
    if (r != 0)
        message(lan::globalAddressMessage(r, label));
    return r;
}

Bytes TFip_list::GlobalOwnAddress() const
{
    if (!CheckBox6->Checked() || lan::CheckIpAddress(Edit1->Text()) != 0)
        return {};
    return Edit1->Text();
}

// ---------------------------------------------------------------------------
// Internet mode

void TFip_list::CheckBox6Click()
{
    Tvesk2e& w = main_;
    if (CheckBox6->Checked()) {
        if (CheckGlobalIpAddress(Edit1->Text(), sj("自分のグローバルＩＰアドレス")) != 0) {
            CheckBox6->setChecked(false);
            return;
        }
        w.Edit35->setText(Edit1->Text());
        showInternetMode(w, true);
        Button8->setVisible(true);
        Label4->setVisible(false);
        w.CheckBox73->setChecked(false);
        w.CheckBox18->setChecked(false);
        w.CheckBox33->setChecked(false);
        ResetLanMembership();
    } else {
        w.ReadOwnIpAddresses();
        w.LoadOwnNameFromStartupSettings();
        showInternetMode(w, false);
        Button8->setVisible(false);
        Label4->setVisible(true);
        ResetLanMembership();
        for (ui::CheckBox* tick : RowTicks)
            tick->setChecked(false);
    }
}

void TFip_list::Edit1Change() { CheckBox6->setChecked(false); }

void TFip_list::ResetLanMembership()
{
    Tvesk2e& w = main_;
    w.CheckBox7->setChecked(false);
    w.CancelPartner();
    w.MemberTable.PartnerSlot = 0;
    w.MemberTable.HasPartner = false;
    w.ShowBaseCaptions();
    w.SendLeaveToMembers();
    w.MemberTable.clear();
}

void TFip_list::Button8Click()
{
    if (CheckGlobalIpAddress(Edit1->Text(), sj("自分のグローバルＩＰアドレス")) != 0) {
        CheckBox6->setChecked(false);
        return;
    }
    Tvesk2e& w = main_;
    w.PageControl1->setActivePage(w.TabPartner);
    // As "メンバーを捜す": nothing at all while the own address is none.
    w.RestartMemberSearch();
}

int TFip_list::SearchInternetMembers()
{
    for (std::size_t k = 0; k < 8; ++k) {
        if (!RowTicks[k]->Checked())
            continue;
        const Bytes& address = RowAddresses[k]->Text();
        if (CheckGlobalIpAddress(address, sj("探索するＩＰアドレスの") + sj(kRowOrdinals[k]) + sj("番目")) == 0)
            main_.LanStation.searchAt(lan::canonicalAddress(address));
    }
    return 0;
}

void TFip_list::CheckBox13Click()
{
    if (!CheckBox13->Checked())
        return;
    if (!CheckBox6->Checked()) {
        message(sj("「インターネットで通信する」のチェックが入っていません。"));
        CheckBox13->setChecked(false);
        return;
    }
    main_.warn(sj(" チェックを入れると「インターネットで捜す」ボタンの通信を表示部に挿入表示します。\n「★」印は、他から受信した通信です。\n\n「探索」ページの｢探索」ボタンの通信は表示しません。\n\nこのチェックを入れてＵｎｄｏすると他のＭｉｒｅｌｏと表示が違っているためＵｎｄｏが乱れる場合があります。"));
}

// ---------------------------------------------------------------------------
// The search rows

void TFip_list::RowTickClick(int row)
{
    const std::size_t k = static_cast<std::size_t>(row);
    if (!RowTicks[k]->Checked())
        return;
    if (CheckGlobalIpAddress(RowAddresses[k]->Text(), sj("探索するＩＰアドレス")) != 0)
        RowTicks[k]->setChecked(false);
}

void TFip_list::Button16Click()
{
    for (ui::CheckBox* tick : RowTicks)
        tick->setChecked(false);
    for (std::size_t k = 0; k < 8; ++k) {
        RowNames[k]->setText({});
        RowAddresses[k]->setText({});
    }
}

void TFip_list::PlaceInFreeRow(const Bytes& name, const Bytes& address)
{
    for (std::size_t k = 0; k < 8; ++k)
        if (RowTicks[k]->Checked() && RowAddresses[k]->Text() == address) {
            message(sj("指定したアドレスは、既に「探索するＩＰアドレス」にセットされています。"));
            return;
        }
    for (std::size_t k = 0; k < 8; ++k)
        if (!RowTicks[k]->Checked()) {
            RowNames[k]->setText(name);
            RowAddresses[k]->setText(address);
            RowTicks[k]->setChecked(true);
            return;
        }
    message(sj("「探索するＩＰアドレスに空きがありません"));
}

// ---------------------------------------------------------------------------
// The IP address list

void TFip_list::Button1Click()
{
    if (CheckGlobalIpAddress(Edit10->Text(), sj("IPアドレス")) != 0) {
        main_.warn(sj("ＩＰアドレスが間違っています。"));
        return;
    }
    ListBox1->addItem(Edit9->Text() + "," + Edit10->Text());
    ListBox1->setItemIndex(static_cast<int>(ListBox1->Items().size()) - 1);
}

void TFip_list::Button14Click()
{
    for (std::size_t k = 0; k < 8; ++k) {
        const auto& slot = main_.MemberTable[k];
        if (!slot.isMember())
            continue;
        const Bytes line = slot.nameText() + "," + slot.addressText();
        const auto& items = ListBox1->Items();
        if (std::find(items.begin(), items.end(), line) != items.end())
            message(line + sj("は登録されています。"));
        else
            ListBox1->addItem(line);
    }
}

void TFip_list::Button13Click()
{
    const int i = ListBox1->ItemIndex();
    if (i < 0) {
        message(sj("ＩＰリストを選択してください。"));
        return;
    }
    if (SplitNameAddress(ListBox1->Items()[static_cast<std::size_t>(i)]) != 0)
        return;
    if (CheckGlobalIpAddress(EntryAddress, sj("ＩＰアドレス・リスト")) != 0)
        return;
    PlaceInFreeRow(EntryName, EntryAddress);
}

void TFip_list::Button12Click()
{
    const int i = ListBox1->ItemIndex();
    if (i < 0) {
        message(sj("ＩＰリストを選択してください。"));
        return;
    }
    if (SplitNameAddress(ListBox1->Items()[static_cast<std::size_t>(i)]) != 0)
        return;
    if (lan::CheckIpAddress(EntryAddress) != 0) {
        message(sj("ＩＰアドレスが間違っています。"));
        return;
    }
    Edit11->setText(EntryAddress);
}

void TFip_list::Button2Click() { ListBox1->deleteItem(ListBox1->ItemIndex()); }

void TFip_list::Button15Click() { ListBox1->clearItems(); }

void TFip_list::Button3Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare("ip2", "IPアドレスリスト.ip2", kIp2Filter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const sys::FileRead read = sys::readWholeFile(d.Path, internet::kAddressFileMaxBytes);
    if (!read.ok()) {
        message(read.outcome == sys::FileRead::Outcome::TooLarge
                    ? sj("ファイルが大きすぎます。")
                    : sj("ファイルが読めません。") + sj(read.error));
        return;
    }
    ListBox1->clearItems();
    for (const Bytes& line : internet::readAddressFile(read.bytes))
        ListBox1->addItem(line);
}

void TFip_list::Button4Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("ip2", "IPアドレスリスト.ip2", kIp2Filter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    std::string error;
    if (!sys::writeFileAtomically(d.Path, internet::writeAddressFile(ListBox1->Items()), &error))
        message(sj("ファイルに書き込めません。") + sj(error));
}

void TFip_list::Button17Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", "説明ページ保存.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    Bytes out;
    for (const Bytes& l : RichEdit1->lines())
        out += l + "\r\n";
    std::string error;
    if (!sys::writeFileAtomically(d.Path, out, &error))
        message(sj("ファイルに書き込めません。") + sj(error));
}

} // namespace mirelo::input
