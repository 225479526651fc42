#pragma once
// TelopWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm15 final : public ToolWindow { // TelopWindow
public:
    TForm15(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // telop port
};

} // namespace mirelo::display
