/*
 * Lays out three groups of a main window's page at fixed pixel positions and hands the new
 * controls back through references the caller supplies. Each function places its group box on the
 * page first and then its children with that box as parent, so a child's coordinates count from
 * the box. Japanese captions go through sj to become CP932, while control names are passed as
 * plain ASCII. No state is shared between the functions and no event handlers are connected here.
 */
#include "suite/lan/forms/partner_page.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::lan::forms {

using text::sj;
using ui::place;

// The slots arrive as a const reference, but their members are references to the form's own
// pointers, so each assignment below lands directly in the form.
void placeOwnPcGroup(ui::Control* page, const char* ipconfigName, const OwnPcGroupSlots& out)
{
    auto* ownPc = place<ui::GroupBox>(page, "GroupBox1", 4, 4, 180, 168, sj("自分のパソコン"));
    place<ui::Label>(ownPc, "Label30", 8, 20, 164, 14, sj("名前（初はhost名）"));
    out.ownName = place<ui::Edit>(ownPc, "Edit30", 8, 36, 164, 22, sj("Edit30"));
    place<ui::Label>(ownPc, "Label35", 8, 62, 164, 14, sj("ＩＰアドレス"));
    out.ownAddress = place<ui::Edit>(ownPc, "Edit35", 8, 78, 164, 22, sj("読込み失敗"));
    // The list takes the place of "ＩＰ再読込み" while it shows.
    out.addresses = place<ui::ListBox>(ownPc, "ListBox2", 8, 104, 164, 30);
    // The list covers y 104 to 134 and the button below it 106 to 130 from the same left edge, so
    // code that shows one has to hide the other.
    out.addresses->setVisible(false);
    out.reread = place<ui::Button>(ownPc, "Button39", 8, 106, 100, 24, sj("ＩＰ再読込み"));
    out.winipcfg = place<ui::Button>(ownPc, "Button36", 8, 138, 80, 24, sj("winipcfg"));
    out.ipconfig = place<ui::Button>(ownPc, ipconfigName, 92, 138, 80, 24, sj("ipconfig"));
}

void placeMemberTable(ui::Control* page, std::array<MemberSlot, 8>& slots, bool rowLabels)
{
    auto* members = place<ui::GroupBox>(page, "GroupBox2", 188, 4, 236, 212, sj("班のメンバー一覧"));
    auto* toPartner = place<ui::GroupBox>(page, "GroupBox5", 428, 4, 88, 212, sj("パートナーに"));
    // The control names follow no single number sequence, so each column has its table. Index k
    // must mean the same row in all five.
    static const char* const checks[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                          "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28"};
    static const char* const addresses[8] = {"Edit3", "Edit13", "Edit14", "Edit15",
                                             "Edit85", "Edit86", "Edit87", "Edit88"};
    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39",
                                         "Edit81", "Edit82", "Edit83", "Edit84"};
    static const char* const requests[8] = {"Button26", "Button29", "Button30", "Button31",
                                            "Button55", "Button56", "Button57", "Button58"};
    static const char* const partners[8] = {"Button22", "Button24", "Button25", "Button32",
                                            "Button59", "Button60", "Button61", "Button62"};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // Rows are 24 apart: slot 0 sits at y 20 and slot 7 at 188, where its 22 high controls end
        // at 210, just inside the box height of 212.
        const int y = 20 + 24 * static_cast<int>(k);
        if (rowLabels)
            place<ui::Label>(members, ("LabelSlot" + std::to_string(k + 1)).c_str(), 6, y + 3, 18, 14,
                             "#" + std::to_string(k + 1));
        MemberSlot& s = slots[k];
        s.member = place<ui::CheckBox>(members, checks[k], 24, y, 48, 22, sj("仲間"));
        s.address = place<ui::Edit>(members, addresses[k], 74, y, 104, 22);
        s.name = place<ui::Edit>(members, names[k], 180, y, 50, 22);
        s.request = place<ui::Button>(toPartner, requests[k], 6, y, 76, 22, sj("なってよ！"));
        // Both buttons fill the same rectangle. The request button is the one seen at the start,
        // and a change of partner has to switch the two together.
        s.partner = place<ui::Button>(toPartner, partners[k], 6, y, 76, 22, sj("パートナー"));
        s.partner->setVisible(false);
    }
}

void placeInputGroups(ui::Control* page, std::array<ui::RadioButton*, 7>& radios, ui::ComboBox*& combo)
{
    auto* groups = place<ui::GroupBox>(page, "GroupBox3", 4, 176, 180, 96, sj("入力班"));
    static const char* const groupCaptions[6] = {"Ａ班", "Ｂ班", "Ｃ班", "Ｄ班", "Ｅ班", "Ｆ班"};
    for (int g = 0; g < 6; ++g) {
        const std::string name = "RadioButton" + std::to_string(6 + g);
        // Three buttons to a row: g = 4 gives RadioButton10 at x 64, y 44. Only g = 0 starts
        // chosen.
        radios[static_cast<std::size_t>(g)] = place<ui::RadioButton>(
            groups, name.c_str(), 8 + 56 * (g % 3), 20 + 24 * (g / 3), 52, 20, sj(groupCaptions[g]), g == 0);
    }
    // The seventh button stands for the group chosen in the box beside it.
    radios[6] = place<ui::RadioButton>(groups, "RadioButton12", 8, 68, 20, 20, std::string());
    std::vector<std::string> letters;
    for (const char* l : {"Ｇ班", "Ｈ班", "Ｉ 班", "Ｊ班", "Ｋ班", "Ｌ班", "Ｍ班", "Ｎ班", "Ｏ班", "Ｐ班",
                          "Ｑ班", "Ｒ班", "Ｓ班", "Ｔ班", "Ｕ班", "Ｖ班", "Ｗ班", "Ｘ班", "Ｙ班", "Ｚ班"})
        letters.push_back(sj(l));
    // A box that takes text: it opens on "Ｇ班" with no entry chosen (the
    // seventh radio then means group G), and typing into it drops the
    // list down.
    combo = place<ui::ComboBox>(groups, "ComboBox1", 30, 68, 66, 22, letters, -1, ui::ComboBox::Style::DropDown);
    combo->setText(sj("Ｇ班"));
    place<ui::Label>(groups, "Label81", 100, 72, 74, 14, sj("Ｇ班～Ｚ班"));
}

} // namespace mirelo::lan::forms
