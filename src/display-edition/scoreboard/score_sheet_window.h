#pragma once
// ScoreSheetWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TFtabletennis1 final : public ToolWindow { // ScoreSheetWindow
public:
    TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main);
    // Stores the page being edited and starts a new one from the template.
    // The sheet's pages come with the result sheet itself; until then a
    // new sheet is the window as it stands.
    void InitScoreSheet() {}
};

} // namespace mirelo::display
