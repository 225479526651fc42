#pragma once
// TelopWindow (TForm15): the older generation's window "お知らせ(ctrl+o)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm15 final : public ToolWindow {
public:
    TForm15(ui::Application& app, Services& services, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // telop port
};

} // namespace mirelo::older
