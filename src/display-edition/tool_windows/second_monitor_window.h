#pragma once
// SecondMonitorWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFsub_disp final : public ToolWindow { // SecondMonitorWindow
public:
    TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
