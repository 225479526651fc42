/*
 * Places the F1 row: a check box, its label and a memo box, side by side.
 */
#include "older-generation/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;

TForm5::TForm5(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form5", "Ｆキー・メモ(ctrl+f)", true)
{
    CheckBox1 = ui::place<ui::CheckBox>(this, "CheckBox1", 4, 4, 20, 20, std::string());
    // The label ends at 28 + 180 = 208, which leaves 4 before the memo box.
    Label9 = ui::place<ui::Label>(this, "Label9", 28, 6, 180, 14, sj("順番を回す（リレー入力）"));
    Edit45 = ui::place<ui::Edit>(this, "Edit45", 212, 4, 200, 22);
}

} // namespace mirelo::older
