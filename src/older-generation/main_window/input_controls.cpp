// The controls of the input part's commit and undo with their captions and
// defaults, as the form resource would create them.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;
using ui::place;

void createInputControls(Tvesk2e& w)
{
    ui::TabSheet* i2 = w.TabInput2;
    auto* speaker = place<ui::GroupBox>(i2, "GroupBox61", 4, 110, 240, 46, sj("Ｅｎｔｅｒで発言者名を入れる"));
    place<ui::Label>(speaker, "Label81", 8, 22, 60, 14, sj("発言者名"));
    w.Edit31 = place<ui::Edit>(speaker, "Edit31", 70, 18, 150, 22);
    auto* sending = place<ui::GroupBox>(i2, "GroupBox62", 250, 110, 240, 46, sj("入力文の送り方"));
    w.CheckBox53 = place<ui::CheckBox>(sending, "CheckBox53", 8, 18, 220, 20, sj("カーソルより前の文を送る。"));

    ui::TabSheet* other = w.TabOther;
    auto* target = place<ui::GroupBox>(other, "GroupBox63", 4, 110, 240, 46, sj("Ｕｎｄｏの対象"));
    w.CheckBox48 = place<ui::CheckBox>(target, "CheckBox48", 8, 18, 220, 20, sj("Ｕｎｄｏの対象にする"));
    w.CheckBox82 = place<ui::CheckBox>(other, "CheckBox82", 250, 134, 200, 20, sj("入力部をコピー"));

    w.CheckBox69 = place<ui::CheckBox>(w.TabAux, "CheckBox69", 210, 48, 180, 20, sj("パレットに送信する"));
}

} // namespace mirelo::older
