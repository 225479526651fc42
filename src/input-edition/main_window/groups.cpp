// The input groups Ａ班..Ｚ班, leaving the group ("お休み"), emptying the
// member table, the slot boxes' own handlers (the name mirrored on the
// eight-person monitor) and "モニター表示".
#include "input-edition/main_window/main_window.h"
#include "input-edition/main_window/station_view.h"

#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/forms/partner_page.h"
#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

// Must run after CheckBox12 has been placed, because its parent takes the monitor button, and
// before wireGroupHandlers(), which sets handlers on the radios made here.
void createMembershipControls(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabPartner;
    std::array<ui::RadioButton*, 7> radios{};
    lan::forms::placeInputGroups(p, radios, w.ComboBox1);
    // The order carries meaning: radios[0] to radios[5] become the groups 1 to 6 in
    // wireGroupHandlers(), and radios[6] is the one that works with ComboBox1.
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
    // The lambda keeps its own copy of g, as the loop variable is gone by the time of a click.
    // RadioButton6 gives group 1, RadioButton11 group 6.
    for (int g = 0; g < 6; ++g)
        fixed[g]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    RadioButton12->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
}

// RadioButton6Click .. RadioButton11Click
void Tvesk2e::groupRadioClick(int group)
{
    // Stored first, since ChangeInputGroup() is handed no group number.
    MemberTable.InputGroup = group;
    ChangeInputGroup();
}

void Tvesk2e::RadioButton12Click()
{
    const int index = ComboBox1->ItemIndex();
    // The list continues after the six fixed groups: entry 0 is group 7, entry 3 is group 10. With
    // no entry chosen the index is negative and group 7 is taken.
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup();
}

void Tvesk2e::ComboBox1Change()
{
    // While a fixed group is chosen, a change in the list has no effect yet; RadioButton12Click()
    // reads the list afresh when its radio is clicked.
    if (!RadioButton12->Checked())
        return;
    // A typed text that names no entry counts as "Ｇ班", as for the radio's
    // own click.
    const int index = ComboBox1->ItemIndex();
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup();
}

void Tvesk2e::ChangeInputGroup() { Membership.changeGroup(); }

void Tvesk2e::Button53Click() { Membership.leaveGroup(); }

// The result is 0 in every case and says nothing about how the sending went.
int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

int Tvesk2e::ClearMemberTable()
{
    MemberTable.clear();
    return 0;
}

// Edit3Change .. Edit88Change
void Tvesk2e::slotAddressChange(int k)
{
    MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
    // Checked at each change of the text, so a half-typed address can already untick the member.
    // An address that passes again does not bring the tick back here.
    if (CheckIpAddress(s.address->Text()) != 0)
        s.member->setChecked(false);
}

// Edit36Change .. Edit84Change
void Tvesk2e::slotNameChange(int k)
{
    // Without the tool windows there is no monitor row to write to, and the name stays in the slot
    // box alone.
    if (!program_.toolWindowsCreated())
        return;
    // Slot k and monitor row k belong together, so k must be a valid index in both.
    TForm2::MonitorRow& row = program_.eightPersonMonitorWindow().Rows[static_cast<std::size_t>(k)];
    row.name->setText(MemberSlots[static_cast<std::size_t>(k)].name->Text());
    // Even a one-letter change of the name empties the row's text, so what came under the old name
    // is not shown under the new one.
    row.text->setText({});
}

void Tvesk2e::Button45Click()
{
    program_.eightPersonMonitorWindow().Show();
    // SendMonitorText() passes this tick along at each key-up in the input part, so showing the
    // monitor also changes what that call is given.
    CheckBox12->setChecked(true);
}

// ---- the form's side of the re-join and leave steps

void MainStationView::showCaptionsWithoutPartner() { w_.ShowBaseCaptions(); }
void MainStationView::searchMembers() { w_.SearchMembers(); }

} // namespace mirelo::input
