// Controls of the monitor part (RichEdit27, the partner's unfinished input)
// and the switches of the live monitors, created after the input part like
// the rest of the form resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void Tvesk2e::createMonitorControls()
{
    // The monitor part stands right below the input part; it only shows
    // what the partner types.
    RichEdit27 = place<ui::RichEdit>(this, "RichEdit27", 0, 244, 640, 40);
    RichEdit27->setReadOnly(true);
    RichEdit27->setMaxLength(0);

    // The pages "補助Ｗ" and "表示２" are not built yet: their monitor
    // switches are kept hidden until those pages exist, with the values a
    // fresh start has.
    auto* hidden = place<ui::Panel>(this, "Panel32", 0, 0, 10, 10);
    hidden->setVisible(false);
    CheckBox12 = place<ui::CheckBox>(hidden, "CheckBox12", 0, 0, 200, 20, sj("通信ｏｎ（送信する）"));
    CheckBox12->setChecked(true);
    auto* ends = place<ui::GroupBox>(hidden, "GroupBox24", 0, 0, 260, 64, sj("モニターの表示方法"));
    place<ui::Label>(ends, "Label95", 8, 16, 240, 14, sj("●チェックを入れると行末を表示。"));
    CheckBox55 = place<ui::CheckBox>(ends, "CheckBox55", 8, 36, 120, 20, sj("モニター部"));
    CheckBox56 = place<ui::CheckBox>(ends, "CheckBox56", 132, 36, 120, 20, sj("８人モニター"));
}

} // namespace mirelo::display
