#pragma once
// TemplatePreRollWindow (TForm11): the older generation's window "テンプレート・前ロール(ctrl+n)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm11 final : public ToolWindow {
public:
    TForm11(ui::Application& app, Services& services, Tvesk2e& main);
};

} // namespace mirelo::older
