#pragma once
// HandwritingPadWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFpad_input final : public ToolWindow { // HandwritingPadWindow
public:
    TFpad_input(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // pen port
    // The palette panel above the stage, with the pad's switches.
    ui::Panel* Panel1 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr; // "パートナーから受信する。"
    ui::CheckBox* CheckBox4 = nullptr; // "メインウィンドの「枠なし」画面に表示する。"
    ui::CheckBox* CheckBox2 = nullptr; // "カットシートを固定の大きさにする。"
};

} // namespace mirelo::display
