#pragma once
// The internet window (role InternetWindow): members on other networks,
// and the delay probe's sockets.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TFip_list final : public ToolWindow {
public:
    TFip_list(ui::Application& app, Services& services, Tvesk2e& main);

    net::UdpSocket* NMUDP1 = nullptr; // probe port
    net::UdpSocket* NMUDP2 = nullptr; // echo port
    net::UdpSocket* NMUDP3 = nullptr; // delay report port, never moved
    ui::CheckBox* CheckBox12 = nullptr; // "メッセージを表示する" (通信相手から教えてもらう)
};

} // namespace mirelo::input
