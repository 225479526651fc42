#pragma once
// The karaoke remote (role KaraokeRemoteWindow): cues to the partner's
// karaoke or character karaoke, on the one socket whose port follows the
// mode.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>
#include <optional>

namespace mirelo::input {

class TFmojikara final : public ToolWindow {
public:
    TFmojikara(ui::Application& app, Services& services, Tvesk2e& main);

    // The role the socket serves for the mode switches: the karaoke port
    // while "ｶﾗｵｹに送信" is ticked (whatever the other says), else the
    // character karaoke port while "文字ｶﾗに送信" is; none with neither.
    std::optional<PortRole> ModeRole() const;
    void CheckBox59Click();
    void CheckBox1Click();

    // Made on the karaoke port (the window's own, and the one both modes
    // give); the mode switches and the channel move it, and with neither
    // mode ticked it stays where it is.
    net::UdpSocket* NMUDP1 = nullptr;
    ui::CheckBox* CheckBox59 = nullptr; // "文字ｶﾗに送信"
    ui::CheckBox* CheckBox1 = nullptr;  // "ｶﾗｵｹに送信"
    ui::Panel* Panel1 = nullptr;
    ui::Edit* Edit2 = nullptr; // key step
    ui::UpDown* UpDown1 = nullptr;
    ui::Edit* Edit3 = nullptr; // shift step
    ui::UpDown* UpDown2 = nullptr;
    ui::Edit* Edit4 = nullptr; // right-end column
    ui::UpDown* UpDown4 = nullptr;
    ui::ColorDialog ColorDialog1; // the coloured part
};

} // namespace mirelo::input
