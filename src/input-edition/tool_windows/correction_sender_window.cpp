#include "input-edition/tool_windows/correction_sender_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TF_teisei::TF_teisei(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "F_teisei", "訂正送信", false)
{
    setBounds(0, 0, 400, 240);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 4, 4, 240, 20, sj("訂正箇所をテロップで流す。"));
    NMUDP1 = &main.LanStation.open(PortRole::Correction, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TF_teisei::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Corrections are sent and received only while the main window's
    // correction switch "表示・送受信する。" is ticked.
    if (!main_.CheckBox66->Checked() || main_.FromThisPc(fromAddress))
        return;
    main_.RelayToThisPc(PortRole::Correction, text);
}

} // namespace mirelo::input
