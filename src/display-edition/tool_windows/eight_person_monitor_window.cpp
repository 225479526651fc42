#include "display-edition/tool_windows/eight_person_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

TForm2::TForm2(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form2", "８人モニター(ctrl+8)")
{
    channelCaption_ = sj("８人モニター(ctrl+8)");
    setFormStyle(Style::StayOnTop);
    static const char* const nameCells[8] = {"Edit36", "Edit37", "Edit38", "Edit39",
                                             "Edit81", "Edit82", "Edit83", "Edit84"};
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 65, 240);
    for (int k = 0; k < 8; ++k) {
        this->nameCells[k] = ui::Control::create<ui::Edit>(Panel1, nameCells[k]);
        textCells[k] = ui::Control::create<ui::Edit>(this, "Edit" + std::to_string(k + 1));
    }
    CheckBox1 = ui::Control::create<ui::CheckBox>(this, "CheckBox1", sj("「●消去●」「$改行$」を表示しない"));
    CheckBox2 = ui::Control::create<ui::CheckBox>(this, "CheckBox2", sj("自動的に上から入力順に表示する。"));
    CheckBox3 = ui::Control::create<ui::CheckBox>(this, "CheckBox3", sj("枠無し"));
}

} // namespace mirelo::display
