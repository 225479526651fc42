#include "input-edition/tool_windows/held_lines_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;


TForm8::TForm8(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form8", "ワ停止モニター", true)
{
    setBounds(0, 0, 300, 300);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 300, 30);
    Panel1->setAlign(ui::Control::Align::Top);
    Button1 = place<ui::Button>(Panel1, "Button1", 4, 3, 70, 24, sj("フォント"));
    Button2 = place<ui::Button>(Panel1, "Button2", 78, 3, 70, 24, sj("背景色"));
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, 30, 300, 3);
    Splitter1->setAlign(ui::Control::Align::Top);
    Splitter1->setResized(Panel1);
    Splitter1->setMinSize(kLeastPanelHeight);
    Memo2 = place<ui::Memo>(this, "Memo2", 0, 33, 300, 267);
    Memo2->setAlign(ui::Control::Align::Client);
    Memo2->setMaxLength(kMemoTextLimit);
    Memo2->setWordWrap(false);
    held_ = std::make_unique<caption::forms::HeldLines>(*Memo2);
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Splitter1->OnMoved = [this]() { Splitter1Moved(); };
    FormCreate();
}

void TForm8::FormCreate() { setBounds(0, 0, Width(), Height()); }

void TForm8::Button1Click()
{
    FontDialog1.Font = Memo2->font();
    if (FontDialog1.Execute(services_.dialogs))
        Memo2->setFont(FontDialog1.Font);
}

void TForm8::Button2Click()
{
    ColorDialog1.Color = Memo2->color();
    if (ColorDialog1.Execute(services_.dialogs))
        Memo2->setColor(ColorDialog1.Color);
}

void TForm8::Splitter1Moved()
{
    if (Panel1->Height() < kLeastPanelHeight)
        Panel1->setHeight(kLeastPanelHeight);
}

} // namespace mirelo::input
