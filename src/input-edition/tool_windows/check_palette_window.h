#pragma once
// The check palette (role CheckPaletteWindow): six slots of lines to check
// and correct before they are sent.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TFkakunin final : public ToolWindow {
public:
    TFkakunin(ui::Application& app, Services& services, Tvesk2e& main);

    net::UdpSocket* NMUDP1 = nullptr; // palette port
    net::UdpSocket* NMUDP2 = nullptr; // palette monitor port
    net::UdpSocket* NMUDP3 = nullptr; // palette link port
    std::array<ui::RichEdit*, 6> PaletteSlots{}; // RichEdit1 to RichEdit6
};

} // namespace mirelo::input
