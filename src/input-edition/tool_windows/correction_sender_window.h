#pragma once
// The correction sender (role CorrectionSenderWindow): corrections to the
// display editions on the correction port, which never moves.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TF_teisei final : public ToolWindow {
public:
    TF_teisei(ui::Application& app, Services& services, Tvesk2e& main);

    // A correction notice, deciphered: passed on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    net::UdpSocket* NMUDP1 = nullptr;  // correction port
    ui::CheckBox* CheckBox1 = nullptr; // "訂正箇所をテロップで流す。"
    // Where the corrected text goes: "全部", "最後", "２番目" to "５番目".
    std::array<ui::RadioButton*, 6> PositionButtons{}; // RadioButton1 to RadioButton6
    // Its colour: a backquote with 1 to 8, or "無し".
    std::array<ui::RadioButton*, 9> ColourButtons{}; // RadioButton7 to RadioButton15
};

} // namespace mirelo::input
