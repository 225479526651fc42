#pragma once
// HandwritingPadWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFpad_input final : public ToolWindow { // HandwritingPadWindow
public:
    TFpad_input(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // pen port
};

} // namespace mirelo::display
