// The controls of pairing, leaving, the member search's buttons and the
// address sweep, with their handlers: the slot buttons and "お休み" on the
// page "ﾊﾟｰﾄﾅｰ" (placed with the member table), "ＩＰアドレスを教える" with
// its progress box, "クリア" in the group "メンバー探索通信ログ", the group
// "インターネットで使う" on the page "その他", and the hidden work boxes.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;
using ui::place;

namespace {

ui::Edit* workBox(ui::Control* page, const char* name)
{
    ui::Edit* e = place<ui::Edit>(page, name, 0, 0, 100, 22);
    e->setVisible(false);
    return e;
}

void createMembershipControls(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabPartner;
    place<ui::Label>(p, "Label45", 188, 346, 260, 14, sj("ＩＰアドレスの読み込みに失敗した他のパソコンに"));
    w.Button28 = place<ui::Button>(p, "Button28", 188, 362, 140, 26, sj("ＩＰアドレスを教える"));
    w.Edit64 = place<ui::Edit>(p, "Edit64", 332, 364, 40, 22);
    w.Timer3 = ui::Control::create<ui::Timer>(&w, "Timer3", 0, true);

    // Beside "ログ出力" in its group.
    w.Button43 = place<ui::Button>(w.CheckBox11->Parent(), "Button43", 130, 16, 60, 24, sj("クリア"));

    auto* internet = place<ui::GroupBox>(w.TabOther, "GroupBox21", 4, 56, 240, 140, sj("インターネットで使う"));
    w.CheckBox71 = place<ui::CheckBox>(internet, "CheckBox71", 8, 18, 100, 20, sj("探しに行く"));
    w.CheckBox72 = place<ui::CheckBox>(internet, "CheckBox72", 112, 18, 120, 20, sj("下の指定ＩＰのみ"), true);
    static const char* const boxes[3] = {"Edit98", "Edit99", "Edit100"};
    for (int i = 0; i < 3; ++i)
        w.InternetAddresses[static_cast<std::size_t>(i)] = place<ui::Edit>(internet, boxes[i], 8, 44 + 28 * i, 160, 22);

    ui::TabSheet* explain = w.TabExplain;
    w.Edit28 = workBox(explain, "Edit28");
    w.Edit29 = workBox(explain, "Edit29");
    w.Edit40 = workBox(explain, "Edit40");
    w.Edit71 = workBox(explain, "Edit71");
    w.Edit72 = workBox(explain, "Edit72");
    w.Edit73 = workBox(explain, "Edit73");
    w.Edit1 = workBox(explain, "Edit1");
}

} // namespace

void Tvesk2e::wireMembership()
{
    createMembershipControls(*this);
    for (int k = 0; k < 8; ++k) {
        MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
        s.request->OnClick = [this, k]() { requestButtonClick(k); };
        s.partner->OnClick = [this, k]() { partnerButtonClick(k); };
    }
    Button53->OnClick = [this]() { Button53Click(); };
    Button47->OnClick = [this]() { Button47Click(); };
    Button43->OnClick = [this]() { Button43Click(); };
    Button28->OnClick = [this]() { Button28Click(); };
    Timer3->OnTimer = [this]() { Timer3Timer(); };
    CheckBox71->OnClick = [this]() { CheckBox71Click(); };
    CheckBox73->OnClick = [this]() { CheckBox73Click(); };
    // Edit98Change .. Edit100Change: a changed address is tested again when
    // "探しに行く" is checked anew.
    for (ui::Edit* e : InternetAddresses)
        e->OnChange = [this]() { CheckBox71->setChecked(false); };
}

} // namespace mirelo::older
