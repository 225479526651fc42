#pragma once
// RemoteSettingsWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm14 final : public ToolWindow { // RemoteSettingsWindow
public:
    TForm14(ui::Application& app, Services& s, Tvesk2e& main);
    // The line spacing box, which also shows the partner's spacing when it
    // answers the request for it.
    ui::Edit* Edit14 = nullptr;
    void takeLineSpacing(const std::string& value) { Edit14->setText(value); }
};

} // namespace mirelo::display
