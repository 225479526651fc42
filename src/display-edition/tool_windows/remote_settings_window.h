#pragma once
// RemoteSettingsWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm14 final : public ToolWindow { // RemoteSettingsWindow
public:
    TForm14(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
