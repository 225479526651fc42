#pragma once
// The liaison window (role LiaisonWindow): messages between the inputters
// of the channel, and the log that the main window saves at exit.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/up_down.h"

#include <array>
#include <vector>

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
    ui::CheckBox* CheckBox6 = nullptr; // "連絡文に時刻表示"
    ui::Panel* Panel3 = nullptr;       // periodic liaison settings
    ui::Edit* Edit2 = nullptr;         // interval in minutes
    ui::UpDown* UpDown1 = nullptr;
    ui::CheckBox* CheckBox5 = nullptr; // "定時連絡に時刻表示"
    ui::CheckBox* CheckBox3 = nullptr; // "30秒前に予告する。"
    ui::CheckBox* CheckBox4 = nullptr; // "ＬＡＮに流す"
    ui::Edit* Edit3 = nullptr;         // periodic message
    ui::Edit* Edit4 = nullptr;         // its advance notice
    ui::ColorDialog ColorDialog1;      // background on receipt

private:
    // The settings in rows as wide as the window, scrolled in Panel3.
    void LayOutSettings();
    ui::ScrollBox* settings_ = nullptr;
    std::vector<std::vector<ui::Control*>> settingsRows_;
};

} // namespace mirelo::input
