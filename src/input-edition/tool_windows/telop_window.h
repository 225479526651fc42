#pragma once
// The telop window (role TelopWindow): the notice that scrolls over the
// display editions, sent and received on the telop port.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm15 final : public ToolWindow {
public:
    TForm15(ui::Application& app, Services& services, Tvesk2e& main);

    // A telop operation, deciphered: passed on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    net::UdpSocket* NMUDP1 = nullptr;   // telop port
    ui::Edit* Edit1 = nullptr;          // telop text (at most 1000 bytes)
    ui::CheckBox* CheckBox12 = nullptr; // "テロップを受信しない"
    ui::CheckBox* CheckBox7 = nullptr;  // "この枠内の基本設定も送信する"
    ui::CheckBox* CheckBox13 = nullptr; // "設定を受信しない"
    ui::CheckBox* CheckBox6 = nullptr;  // "ﾊﾟｰﾄﾅに連続送信"
    ui::Image* Image2 = nullptr;        // drawing image
};

} // namespace mirelo::input
