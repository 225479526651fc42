#pragma once
// SubInputWindow (TForm14): the older generation's window "サブ入力ウィンド(ctrl+i)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm14 final : public ToolWindow {
public:
    TForm14(ui::Application& app, Services& services, Tvesk2e& main);
    ui::RichEdit* RichEdit1 = nullptr; // the input box
};

} // namespace mirelo::older
