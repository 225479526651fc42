#pragma once
// The liaison window (role LiaisonWindow): messages between the inputters
// of the channel, and the log that the main window saves at exit.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm6 final : public ToolWindow {
public:
    TForm6(ui::Application& app, Services& services, Tvesk2e& main);

    // A liaison message, deciphered.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    net::UdpSocket* NMUDP1 = nullptr;  // liaison port
    ui::RichEdit* RichEdit1 = nullptr; // message input
    ui::RichEdit* RichEdit2 = nullptr; // log
    ui::CheckBox* CheckBox7 = nullptr; // "Mirelo終了時に自動保存する。"
    ui::Panel* Panel1 = nullptr;       // input panel
    ui::Edit* Edit1 = nullptr;         // sender name
};

} // namespace mirelo::input
