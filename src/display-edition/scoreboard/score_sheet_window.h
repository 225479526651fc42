#pragma once
// ScoreSheetWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFtabletennis1 final : public ToolWindow { // ScoreSheetWindow
public:
    TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main);
};

} // namespace mirelo::display
