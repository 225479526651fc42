// Controls of the monitor part (RichEdit27, the partner's unfinished input)
// and the switches of the live monitors, created after the input part like
// the rest of the form resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void createMonitorControls(Tvesk2e& w)
{
    // The monitor part stands above the input part in the bottom panel, 50
    // pixels in from the left (the word-processor buttons' place); it only
    // shows what the partner types.
    w.RichEdit27 = place<ui::RichEdit>(w.Panel1, "RichEdit27", 50, 0, w.Panel1->Width() - 50, 24);
    w.RichEdit27->setReadOnly(true);
    w.RichEdit27->setMaxLength(0);
    w.RichEdit27->setFont(w.RichEdit1->font());
    w.RichEdit27->setColor(ui::clWindow);

    // Page "補助Ｗ", group "８人モニター": member monitoring, the button
    // that shows the monitor and its front switch.
    auto* eight = place<ui::GroupBox>(w.TabAux, "GroupBox35", 250, 4, 240, 72, sj("８人モニター"));
    w.CheckBox12 = place<ui::CheckBox>(eight, "CheckBox12", 8, 18, 200, 20, sj("通信ｏｎ（送信する）"), true);
    w.Button45 = place<ui::Button>(eight, "Button45", 8, 42, 100, 24, sj("モニター表示"));
    w.CheckBox14 = place<ui::CheckBox>(eight, "CheckBox14", 116, 44, 116, 20, sj("常に前面にする"), true);

    // Page "表示２": where the monitors show their text.
    auto* ends = place<ui::GroupBox>(w.TabDisplay2, "GroupBox24", 340, 104, 260, 66, sj("モニターの表示方法"));
    place<ui::Label>(ends, "Label95", 8, 18, 240, 14, sj("●チェックを入れると行末を表示。"));
    w.CheckBox55 = place<ui::CheckBox>(ends, "CheckBox55", 8, 38, 120, 20, sj("モニター部"));
    w.CheckBox56 = place<ui::CheckBox>(ends, "CheckBox56", 132, 38, 120, 20, sj("８人モニター"));
}

} // namespace mirelo::display
