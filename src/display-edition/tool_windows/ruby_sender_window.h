#pragma once
// RubySenderWindow: a reading put over a word already on the caption
// screen, here and at the members (or the whole channel in send-to-all
// mode), each receiver applying it to its own display text.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TF_rubi final : public ToolWindow { // RubySenderWindow
public:
    TF_rubi(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // ruby port
    ui::Edit* Edit1 = nullptr;        // the base text
    ui::Edit* Edit2 = nullptr;        // the reading
    ui::Button* Button1 = nullptr;    // "ルビ付け（送信）"

    void FormCreate();
    void Button1Click();
    // The markup in front of every usable occurrence of base in the newest
    // rows of the display, through the display box's change handling.
    void ApplyRuby(const std::string& base, const std::string& ruby);
    void SendRuby(const std::string& base, const std::string& ruby);
    // The already enciphered pair to the classful broadcast of the own
    // address.
    void BroadcastRuby(const std::string& text);
    void NMUDP1DataReceived(const std::string& text, const std::string& fromAddress);
};

} // namespace mirelo::display
