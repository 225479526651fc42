#pragma once
// The karaoke remote (role KaraokeRemoteWindow): cues to the partner's
// karaoke or character karaoke, on the one socket whose port follows the
// mode.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TFmojikara final : public ToolWindow {
public:
    TFmojikara(ui::Application& app, Services& services, Tvesk2e& main);

    // On the karaoke port until a mode is chosen; the mode switches move it.
    net::UdpSocket* NMUDP1 = nullptr;
    ui::CheckBox* CheckBox59 = nullptr; // "文字ｶﾗに送信"
    ui::CheckBox* CheckBox1 = nullptr;  // "ｶﾗｵｹに送信"
    ui::Panel* Panel1 = nullptr;
};

} // namespace mirelo::input
