#pragma once
// RubySenderWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TF_rubi final : public ToolWindow { // RubySenderWindow
public:
    TF_rubi(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // ruby port
};

} // namespace mirelo::display
