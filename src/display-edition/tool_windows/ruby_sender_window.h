#pragma once
// RubySenderWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TF_rubi final : public ToolWindow { // RubySenderWindow
public:
    TF_rubi(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // ruby port
};

} // namespace mirelo::display
