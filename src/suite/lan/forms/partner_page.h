#pragma once
// The two groups of a main window's page "ﾊﾟｰﾄﾅｰ" that every main program
// lays out alike, as a form resource: "自分のパソコン" and the member
// table. The form keeps its controls under its own names; these fill them.

#include "platform/ui/controls.h"
#include "suite/lan/forms/member_slot.h"

#include <array>

namespace mirelo::lan::forms {

// Where the own-PC group's controls go on the form.
struct OwnPcGroupSlots {
    ui::Edit*& ownName;        // Edit30
    ui::Edit*& ownAddress;     // Edit35, "読込み失敗" until the read
    ui::ListBox*& addresses;   // ListBox2, hidden
    ui::Button*& reread;       // Button39 "ＩＰ再読込み"
    ui::Button*& winipcfg;     // Button36
    ui::Button*& ipconfig;     // named by the edition
};

void placeOwnPcGroup(ui::Control* page, const char* ipconfigName, const OwnPcGroupSlots& out);

// The member list and the group "パートナーに" beside it, slot by slot: the
// check, address and name in the list, the request and partner buttons in
// the group. With rowLabels each row starts with its number.
void placeMemberTable(ui::Control* page, std::array<MemberSlot, 8>& slots, bool rowLabels);

// The box "入力班": the radio buttons RadioButton6 .. RadioButton11 for
// "Ａ班" .. "Ｆ班" (the first chosen), RadioButton12 for the group the box
// ComboBox1 beside it names ("Ｇ班" .. "Ｚ班").
void placeInputGroups(ui::Control* page, std::array<ui::RadioButton*, 7>& radios, ui::ComboBox*& groups);

} // namespace mirelo::lan::forms
