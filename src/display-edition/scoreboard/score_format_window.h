#pragma once
// ScoreFormatWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFtabletennis2 final : public ToolWindow { // ScoreFormatWindow
public:
    TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
