#pragma once
// ScoreFormatWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFtabletennis2 final : public ToolWindow { // ScoreFormatWindow
public:
    TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main);
    // Copies the result fields' font and geometry into the format boxes.
    // The fields and boxes come with the result sheet itself; until then
    // there is nothing to copy.
    void ReadScoreFormat() {}
};

} // namespace mirelo::display
