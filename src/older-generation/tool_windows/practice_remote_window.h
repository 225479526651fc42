#pragma once
// PracticeRemoteWindow (TForm4): the older generation's window "練習リモコン".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm4 final : public ToolWindow {
public:
    TForm4(ui::Application& app, Services& services, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // practice example port
    net::UdpSocket* NMUDP2 = nullptr; // practice countdown port
    ui::CheckBox* CheckBox3 = nullptr; // "送信する", the mirror of "入力をＬＡＮに流す。"
    ui::Label* Label11 = nullptr;      // "入力送信なし"
    ui::Label* Label12 = nullptr;      // "入力を送信中"
    ui::Label* Label13 = nullptr;      // the loaded start-up settings file
};

} // namespace mirelo::older
