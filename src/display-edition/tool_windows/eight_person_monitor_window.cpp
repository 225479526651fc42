#include "display-edition/tool_windows/eight_person_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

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
    FontDialog1.Font = Edit1->font();
    ColorDialog1.Color = Edit1->color();
}

void TForm2::LayoutMonitorRows()
{
    const ui::FontSpec f = Edit1->font();
    // A font size from a settings file may be anything: the rows stay
    // within a screen's reach.
    const int height = std::clamp(f.Size, 1, 500) * 2 + 2;
    int top = 0;
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        for (ui::Edit* cell : {textCells[k], nameCells[k]}) {
            cell->setFont(f);
            cell->setTop(top);
            cell->setHeight(height);
        }
        RowTops[k] = top;
        top += height + 4;
    }
}

void TForm2::ApplyMonitorColours()
{
    const ui::Color c = Edit1->color();
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        textCells[k]->setColor(c);
        nameCells[k]->setColor(c);
    }
    Panel1->setColor(c);
}

} // namespace mirelo::display
