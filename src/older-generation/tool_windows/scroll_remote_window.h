#pragma once
// ScrollRemoteWindow (TForm3): the older generation's window "スクロール・リモコン".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm3 final : public ToolWindow {
public:
    TForm3(ui::Application& app, Services& services, Tvesk2e& main);
    ui::Edit* Edit1 = nullptr; // focused when the main window opens the window
};

} // namespace mirelo::older
