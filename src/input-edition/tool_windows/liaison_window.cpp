#include "input-edition/tool_windows/liaison_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm6::TForm6(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form6", "連絡(ctrl+r)", true)
{
    setBounds(0, 0, 420, 360);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 0, 420, 180);
    RichEdit2->setReadOnly(true);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 180, 420, 160);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 420, 100);
    Edit1 = place<ui::Edit>(Panel1, "Edit1", 4, 106, 120, 22);
    CheckBox7 = place<ui::CheckBox>(Panel1, "CheckBox7", 130, 108, 280, 20, sj("Mirelo終了時に自動保存する。"));
    NMUDP1 = &main.LanStation.open(PortRole::Liaison, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm6::NMUDP1DataReceived(const Bytes& /*text*/, const std::string& fromAddress)
{
    // Nothing of the liaison port is relayed; what comes from the display
    // edition here is not a liaison message.
    if (main_.FromThisPc(fromAddress))
        return;
}

} // namespace mirelo::input
