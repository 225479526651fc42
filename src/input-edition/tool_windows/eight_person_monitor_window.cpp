#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/caption/scroll_state.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using Align = ui::Control::Align;
using Anchors = ui::Control::Anchors;
using ui::place;

TForm2::TForm2(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form2", "８人モニター(ctrl+8)", true)
{
    // The names' column at the left, the partner buttons' at the right,
    // each as wide as its setting; the rows' texts between them take the
    // rest of the window's width, and the switches stand below the rows.
    setBounds(0, 0, 433, 285);
    ColorDialog1.Color = ui::clWhite;
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 65, 285);
    Panel1->setAlign(Align::Left);
    Panel3 = place<ui::Panel>(this, "Panel3", 393, 0, 40, 285);
    Panel3->setAlign(Align::Right);
    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
    constexpr Anchors kAcross{true, true, true, false};
    for (int k = 0; k < 8; ++k) {
        MonitorRow& r = Rows[static_cast<std::size_t>(k)];
        const std::string n = std::to_string(k + 1);
        r.name = place<ui::Edit>(Panel1, names[k], 0, 0, Panel1->Width(), 20);
        r.name->setAnchors(kAcross);
        r.text = place<ui::RichEdit>(this, ("RichEdit" + n).c_str(), 65, 0, 328, 20);
        // The request button and the cancel button share the row's place:
        // one of them shows at a time.
        r.request = place<ui::Button>(Panel3, ("Button" + std::to_string(3 + 2 * k)).c_str(), 0, 0, Panel3->Width(),
                                      20, sj("な") + n);
        r.cancel = place<ui::Button>(Panel3, ("Button" + std::to_string(4 + 2 * k)).c_str(), 0, 0, Panel3->Width(), 20,
                                     sj("パ"));
        r.request->setAnchors(kAcross);
        r.cancel->setAnchors(kAcross);
        r.cancel->setVisible(false);
        // The slot's own request and partner buttons, from this window.
        r.request->OnClick = [this, k]() { main_.RequestPartnerSlot(k); };
        r.cancel->OnClick = [this, k]() { main_.CancelPartnerSlot(k); };
    }
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 69, 0, 320, 20, sj("「●消去●」「$改行$」を表示しない。"));
    CheckBox2 = place<ui::CheckBox>(this, "CheckBox2", 69, 0, 320, 20, sj("自動的に上から入力順に表示する。"));
    OnArrange = [this]() { AlignColumns(); };
    LayoutMonitorRows();
    ApplyMonitorColours();
    FontDialog1.Font = Rows[0].text->font();
}

void TForm2::AlignColumns()
{
    // Columns wider together than the window leave the texts no room
    // rather than a negative width.
    const int left = std::min(Panel1->Width(), Width());
    const int width = std::max(0, Width() - left - Panel3->Width());
    for (MonitorRow& r : Rows)
        r.text->setBounds(left, r.text->Top(), width, r.text->Height());
    for (ui::CheckBox* c : {CheckBox1, CheckBox2})
        c->setBounds(left + 4, c->Top(), std::max(0, width - 8), c->Height());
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
    AlignColumns();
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
