#pragma once
// DesktopCoverWindow (TForm9): the older generation's window "Form9".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm9 final : public ToolWindow {
public:
    TForm9(ui::Application& app, Services& services, Tvesk2e& main);
};

} // namespace mirelo::older
