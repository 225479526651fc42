#pragma once
// KaraokeRemoteWindow (TForm7): the older generation's window "カラオケ・リモコン".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm7 final : public ToolWindow {
public:
    TForm7(ui::Application& app, Services& services, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // karaoke port
};

} // namespace mirelo::older
