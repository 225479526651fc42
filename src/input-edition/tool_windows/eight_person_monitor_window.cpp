#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/caption/scroll_state.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm2::TForm2(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form2", "８人モニター(ctrl+8)", true)
{
    setBounds(0, 0, 630, 400);
    ColorDialog1.Color = ui::clWhite;
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 167, 400);
    Panel3 = place<ui::Panel>(this, "Panel3", 588, 0, 40, 400);
    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
    for (int k = 0; k < 8; ++k) {
        MonitorRow& r = Rows[static_cast<std::size_t>(k)];
        const std::string n = std::to_string(k + 1);
        r.name = place<ui::Edit>(Panel1, names[k], 0, 0, 100, 20);
        r.text = place<ui::RichEdit>(this, ("RichEdit" + n).c_str(), 167, 0, 420, 20);
        r.request = place<ui::Button>(Panel1, ("Button" + std::to_string(3 + 2 * k)).c_str(), 102, 0, 30, 20,
                                      sj("な") + n);
        r.cancel = place<ui::Button>(Panel1, ("Button" + std::to_string(4 + 2 * k)).c_str(), 134, 0, 30, 20, sj("パ"));
        r.cancel->setVisible(false);
        // The slot's own request and partner buttons, from this window.
        r.request->OnClick = [this, k]() { main_.RequestPartnerSlot(k); };
        r.cancel->OnClick = [this, k]() { main_.CancelPartnerSlot(k); };
    }
    // Under the rows, beside the names' panel.
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 171, 0, 300, 20, sj("「●消去●」「$改行$」を表示しない。"));
    CheckBox2 = place<ui::CheckBox>(this, "CheckBox2", 171, 0, 300, 20, sj("自動的に上から入力順に表示する。"));
    LayoutMonitorRows();
    ApplyMonitorColours();
    FontDialog1.Font = Rows[0].text->font();
}

void TForm2::LayoutMonitorRows()
{
    // Typed or received, the count stays one a screen could show.
    const int rows = caption::boundedRows(text::strToInt(main_.Edit20->Text()));
    const ui::FontSpec font = Rows[0].text->font();
    const int height = rows * 2 * font.Size + 2;
    int top = 0;
    for (MonitorRow& r : Rows) {
        r.text->setFont(font);
        r.name->setFont(font);
        r.top = top;
        r.text->setBounds(r.text->Left(), top, r.text->Width(), height);
        r.name->setBounds(r.name->Left(), top, r.name->Width(), height);
        r.request->setTop(top);
        r.cancel->setTop(top);
        top += height + 4;
    }
    CheckBox1->setTop(top);
    CheckBox2->setTop(top + 24);
}

void TForm2::ApplyMonitorColours()
{
    const ui::Color background = Rows[0].text->color();
    for (MonitorRow& r : Rows) {
        r.text->setColor(background);
        r.name->setColor(background);
    }
}

} // namespace mirelo::input
