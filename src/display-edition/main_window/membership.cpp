// The member table's slot boxes, the member search, the remote networks
// and the input groups. The search and its receivers are the station's.
#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/forms/remote_search_texts.h"
#include "suite/lan/peer_rules.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kOrdinals[3] = {"１番目", "２番目", "３番目"};

} // namespace

void wireMembershipHandlers(Tvesk2e& w)
{
    for (int k = 0; k < 8; ++k) {
        w.MemberSlots[k].request->OnClick = [&w, k]() { w.requestButtonClick(k); };
        w.MemberSlots[k].partner->OnClick = [&w, k]() { w.partnerButtonClick(k); };
    }
    w.Button53->OnClick = [&w]() { w.Button53Click(); };
    w.CheckBox22->OnClick = [&w]() { w.CheckBox22Click(); };
}

int Tvesk2e::SearchMembers()
{
    LanStation.searchMembers();
    return 0;
}

void Tvesk2e::Button47Click() { Membership.searchAgain(); }

// ---- slot boxes

void Tvesk2e::slotAddressChange(int slot)
{
    if (CheckIpAddress(MemberSlots[slot].address->Text()) != 0)
        MemberSlots[slot].member->setChecked(false);
}

void Tvesk2e::slotNameChange(int slot)
{
    if (!program().toolWindowsCreated())
        return;
    TForm2& monitor = program().eightPersonMonitorWindow();
    monitor.nameCells[slot]->setText(MemberSlots[slot].name->Text());
    monitor.textCells[slot]->setText({});
}

// ---- remote networks

void Tvesk2e::CheckBox71Click()
{
    if (!CheckBox71->Checked())
        return;
    ui::Edit* const boxes[3] = {Edit98, Edit99, Edit100};
    for (int i = 0; i < 3; ++i) {
        if (boxes[i]->Text().empty() || CheckIpAddress(boxes[i]->Text()) == 0)
            continue;
        warn(sj(kOrdinals[i]) +
             sj("のＩＰアドレスが間違っています。\nアドレスは、半角で「192.168.101.123」の様に入力します。"));
        boxes[i]->setText({}); // its change handler unchecks the option again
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

void Tvesk2e::remoteBoxChange() { CheckBox71->setChecked(false); }

// ---- input groups

namespace {

void ChangeInputGroup(Tvesk2e& w) { w.Membership.changeGroup(); }

} // namespace

void Tvesk2e::groupRadioClick(int group)
{
    MemberTable.InputGroup = group;
    ChangeInputGroup(*this);
}

void Tvesk2e::RadioButton12Click()
{
    const int index = ComboBox1->ItemIndex();
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup(*this);
}

void Tvesk2e::ComboBox1Change()
{
    if (!GroupRadios[6]->Checked())
        return;
    // The entry the text names (a typed text chooses the entry it spells
    // out). A text that names none counts as "Ｇ班", as for the seventh
    // radio's click: no entry plus 7 would be group 6, "Ｆ班", which this
    // radio does not stand for.
    MemberTable.InputGroup = std::max(ComboBox1->ItemIndex(), 0) + 7;
    ChangeInputGroup(*this);
}

void Tvesk2e::CheckBox41Click()
{
    if (!CheckBox41->Checked())
        return;
    warn(sj("『←「全員に送信｣時に自分に表示されない時』のチェックは、\n"
            "「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを\n"
            "入れた時に自分の入力が自分の表示部に表示されないパソコンがあります。\n"
            "そのような場合に、このチェックを入れると自分の入力を表示するようになります。\n\n"
            "＜注意＞\n"
            "正常に表示されるパソコンで、このチェックを入れると自分の入力が２重に表示され\n"
            "るようになるのでチェックを入れないでください。\n\n"
            "正常に表示されるパソコンでチェックを入れた場合、Undo（Ｆ９キー）しても１つしか\n"
            "入力部に戻りません。「ＬＡＮに入力を流す」のチェックを外すと不具合のあるパソコン\n"
            "と同じ表示となります。"));
}

} // namespace mirelo::display
