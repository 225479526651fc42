#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TF_slide_mae::TF_slide_mae(ui::Application& app, Services& services, Tvesk2e& main)
    // On top from the start while the main window's switch is ticked (its
    // click handler only follows later changes).
    : ToolWindow(app, services, main, "F_slide_mae", "スライド前ロール送信 (Ctrl+L)", main.CheckBox29->Checked())
{
    // The upper panel across the window, as high as its setting; the three
    // rolls share the rest.
    setBounds(0, 0, 640, 460);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 0, 640, 90);
    Panel2->setAlign(ui::Control::Align::Top);
    RadioButton1 = place<ui::RadioButton>(Panel2, "RadioButton1", 4, 10, 40, 20, Bytes("A"), true);
    RadioButton2 = place<ui::RadioButton>(Panel2, "RadioButton2", 48, 10, 40, 20, Bytes("B"));
    RadioButton3 = place<ui::RadioButton>(Panel2, "RadioButton3", 92, 10, 40, 20, Bytes("C"));
    Label4 = place<ui::Label>(Panel2, "Label4", 140, 13, 20, 14, Bytes("A"));
    RichEdit3 = place<ui::RichEdit>(this, "RichEdit3", 0, 90, 212, 370);
    RichEdit4 = place<ui::RichEdit>(this, "RichEdit4", 214, 90, 212, 370);
    RichEdit7 = place<ui::RichEdit>(this, "RichEdit7", 428, 90, 212, 370);
    OnArrange = [this]() {
        const int top = Panel2->Visible() ? Panel2->Height() : 0;
        ui::shareAcross({RichEdit3, RichEdit4, RichEdit7}, 0, top, Width(), Height() - top, 2);
    };
    OnArrange();
    ColorDialog1.Color = ui::clWhite;
    ColorDialog2.Color = 12632256;
    NMUDP1 = &main.LanStation.open(PortRole::Slide, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TF_slide_mae::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // The station has dropped pages of 2048 bytes or more and read at most
    // 1024 of the others.
    if (main_.FromThisPc(fromAddress))
        return;
    main_.RelayToThisPc(PortRole::Slide, text);
}

void TF_slide_mae::SelectSlideRoll()
{
    if (!Visible())
        return;
    const std::array<ui::RadioButton*, 3> buttons{RadioButton1, RadioButton2, RadioButton3};
    const std::array<ui::RichEdit*, 3> rolls{RichEdit3, RichEdit4, RichEdit7};
    static const char* const letters[3] = {"A", "B", "C"};
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->Checked())
            chosen = i;
    rolls[chosen]->SetFocus();
    Label4->setCaption(letters[chosen]);
    for (std::size_t i = 0; i < rolls.size(); ++i)
        rolls[i]->setColor(i == chosen ? ColorDialog1.Color : ColorDialog2.Color);
}

} // namespace mirelo::input
