#pragma once
// CheckPaletteWindow (TForm8): the older generation's window "確認・修正パレット(ctrl+s)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"
#include "suite/caption/forms/held_lines.h"

#include <memory>

namespace mirelo::older {

class TForm8 final : public ToolWindow {
public:
    TForm8(ui::Application& app, Services& services, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // palette port
    net::UdpSocket* NMUDP2 = nullptr; // palette monitor port
    // The page "「ワ」停止モニター": the received lines and undos held while
    // the correction mode is on.
    ui::Memo* HeldLines = nullptr;
    // The hold over it, bounded (the HeldLinesList).
    std::unique_ptr<caption::forms::HeldLines> HeldLinesList;
};

} // namespace mirelo::older
