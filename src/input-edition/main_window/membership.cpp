// The member table's slot boxes, the member search and the input groups.
// The search run, the request to one address, the search button, and what
// the search traffic shows: the receivers and their decisions are the
// station's; this edition adds its trace of the traffic, the group-full
// flag and the internet window's found-list line. Then the input groups
// Ａ班..Ｚ班, emptying the member table, the slot boxes' own handlers (the
// name mirrored on the eight-person monitor) and "モニター表示".
#include "input-edition/main_window/main_window.h"

#include "input-edition/main_window/station_view.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/forms/partner_page.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

void createMembershipControls(Tvesk2e& w);

void Tvesk2e::wireMembership()
{
    createMembershipControls(*this);
    Button47->OnClick = [this]() { Button47Click(); };
    Button53->OnClick = [this]() { Button53Click(); };
    Button45->OnClick = [this]() { Button45Click(); };
    for (int k = 0; k < 8; ++k) {
        MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
        s.request->OnClick = [this, k]() { RequestPartnerSlot(k); };
        s.partner->OnClick = [this, k]() { CancelPartnerSlot(k); };
        s.name->OnChange = [this, k]() { slotNameChange(k); };
        s.address->OnChange = [this, k]() { slotAddressChange(k); };
        // The monitor's pair of buttons follows the slot's.
        s.mirror = [this, k](bool partner) {
            if (!program_.toolWindowsCreated())
                return;
            TForm2::MonitorRow& row = program_.eightPersonMonitorWindow().Rows[static_cast<std::size_t>(k)];
            row.request->setVisible(!partner);
            row.cancel->setVisible(partner);
        };
    }
    wireGroupHandlers();
}

int Tvesk2e::SearchMembers()
{
    // Internet mode hides the search button: the internet window's rows
    // are searched in place of the own network's broadcast.
    if (Button47->Visible() || !SearchInternetMembers) {
        LanStation.searchMembers();
        return 0;
    }
    LanStation.searchMembers([this]() { SearchInternetMembers(); });
    return 0;
}

void Tvesk2e::SendMemberSearchTo(const Bytes& address) { LanStation.searchAt(address); }

void Tvesk2e::Button47Click() { RestartMemberSearch(); }

int Tvesk2e::RestartMemberSearch()
{
    Membership.searchAgain();
    return 0;
}

void Tvesk2e::ShowSearchTrace(const Bytes& line)
{
    if (SearchTrafficShown && SearchTrafficShown())
        ShowReceivedText(sj("【") + app::longTimeText(services_.timeOfDay()) + sj("】") + line);
}

// ---- what the station tells of the search

void MainStationView::searchTraffic(lan::SearchTrace trace, const std::string& address, const std::string& text)
{
    using lan::SearchTrace;
    Bytes line;
    switch (trace) {
    case SearchTrace::Sent:
        line = sj("「捜す」を") + address + sj("に送信した。") + text;
        break;
    case SearchTrace::AnswerHeard:
        line = sj("★返信を受信した★") + text + sj("★");
        break;
    case SearchTrace::AnswerRegistered:
        line = sj("返信して来たＩＰが未登録だったので、登録し、") + address + sj("に返信した。") + text;
        break;
    case SearchTrace::AnswerKnownAsked:
        line = sj("返信して来たＩＰが既存だったが、ｒｅｑ（「捜す」通信）だったので、念のため") + address +
               sj("に返信した。この通信は、実際は無いはず。") + text;
        break;
    case SearchTrace::AnswerKnown:
        line = sj("返信して来たＩＰが既存で返信（ａｎｓ）だったので、返信しない。");
        break;
    case SearchTrace::RequestHeard:
        line = sj("★「捜す」を受信した★") + text + sj("★");
        break;
    case SearchTrace::RequestRegistered:
        line = sj("未登録ＩＰから「捜す」を受信したので、メンバーに登録し、") + address + sj("に返信する。") + text;
        break;
    case SearchTrace::RequestKnownAsked:
        line = sj("既存ＩＰから「捜す」を受信した。こちらのＩＰを登録させるため") + address + sj("に返信する。") +
               text;
        break;
    case SearchTrace::RequestFull:
        return;
    }
    w_.ShowSearchTrace(line);
}

void MainStationView::groupFullReceived() { w_.GroupFullReceived = true; }

void MainStationView::searchRequestHeard(const std::string& text)
{
    if (!w_.InternetModeOn || !w_.InternetModeOn() || !w_.AddToFoundList)
        return;
    const lan::MembershipFields f(text);
    w_.AddToFoundList("BC,,," + f[1] + "," + f[0]);
}

// ---- the input groups and the slot boxes

void createMembershipControls(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabPartner;
    std::array<ui::RadioButton*, 7> radios{};
    lan::forms::placeInputGroups(p, radios, w.ComboBox1);
    w.RadioButton6 = radios[0];
    w.RadioButton7 = radios[1];
    w.RadioButton8 = radios[2];
    w.RadioButton9 = radios[3];
    w.RadioButton10 = radios[4];
    w.RadioButton11 = radios[5];
    w.RadioButton12 = radios[6];
    place<ui::Label>(p, "Label70", 188, 280, 220, 14, sj("メンバーから外れる時に右のボタン●"));

    ui::Control* monitorBox = w.CheckBox12->Parent();
    w.Button45 = place<ui::Button>(monitorBox, "Button45", 100, 42, 90, 24, sj("モニター表示"));
}

void Tvesk2e::wireGroupHandlers()
{
    ui::RadioButton* const fixed[6] = {RadioButton6, RadioButton7, RadioButton8,
                                       RadioButton9, RadioButton10, RadioButton11};
    for (int g = 0; g < 6; ++g)
        fixed[g]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    RadioButton12->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
}

// RadioButton6Click .. RadioButton11Click
void Tvesk2e::groupRadioClick(int group)
{
    MemberTable.InputGroup = group;
    ChangeInputGroup();
}

void Tvesk2e::RadioButton12Click()
{
    const int index = ComboBox1->ItemIndex();
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup();
}

void Tvesk2e::ComboBox1Change()
{
    if (!RadioButton12->Checked())
        return;
    // A typed text that names no entry counts as "Ｇ班", as for the radio's
    // own click.
    const int index = ComboBox1->ItemIndex();
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup();
}

void Tvesk2e::ChangeInputGroup() { Membership.changeGroup(); }

int Tvesk2e::ClearMemberTable()
{
    MemberTable.clear();
    return 0;
}

// Edit3Change .. Edit88Change
void Tvesk2e::slotAddressChange(int k)
{
    MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
    if (CheckIpAddress(s.address->Text()) != 0)
        s.member->setChecked(false);
}

// Edit36Change .. Edit84Change
void Tvesk2e::slotNameChange(int k)
{
    if (!program_.toolWindowsCreated())
        return;
    TForm2::MonitorRow& row = program_.eightPersonMonitorWindow().Rows[static_cast<std::size_t>(k)];
    row.name->setText(MemberSlots[static_cast<std::size_t>(k)].name->Text());
    row.text->setText({});
}

void Tvesk2e::Button45Click()
{
    program_.eightPersonMonitorWindow().Show();
    CheckBox12->setChecked(true);
}

} // namespace mirelo::input
