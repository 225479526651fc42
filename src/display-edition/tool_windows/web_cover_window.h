#pragma once
// WebCoverWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm4 final : public ToolWindow { // WebCoverWindow
public:
    TForm4(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
