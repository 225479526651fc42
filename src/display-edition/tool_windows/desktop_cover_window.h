#pragma once
// DesktopCoverWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm9 final : public ToolWindow { // DesktopCoverWindow
public:
    TForm9(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
