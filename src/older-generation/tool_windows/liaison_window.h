#pragma once
// LiaisonWindow (TForm6): the older generation's window "連絡(ctrl+r)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm6 final : public ToolWindow {
public:
    TForm6(ui::Application& app, Services& services, Tvesk2e& main);

    // A note to every liaison window of the own network, unchanged, or the
    // message of a bad own address and nothing sent.
    void BroadcastLiaisonMessage(const Bytes& text);
    net::UdpSocket* NMUDP1 = nullptr; // liaison port
    ui::RichEdit* RichEdit1 = nullptr; // the text box "連絡窓表示" focuses
};

} // namespace mirelo::older
