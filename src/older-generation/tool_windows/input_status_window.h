#pragma once
// InputStatusWindow (TForm13): the older generation's window "入力状況／スクロール調整(ctrl+l)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm13 final : public ToolWindow {
public:
    TForm13(ui::Application& app, Services& services, Tvesk2e& main);
};

} // namespace mirelo::older
