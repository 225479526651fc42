#pragma once
// EightPersonMonitorWindow.

#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm2 final : public ToolWindow { // EightPersonMonitorWindow
public:
    TForm2(ui::Application& app, Services& s, Tvesk2e& main);
    // Row k (0-based here) of slot k+1: name cell and text cell. The name
    // cells bear the names of the main window's slot name boxes.
    std::array<ui::Edit*, 8> nameCells{};
    std::array<ui::Edit*, 8> textCells{};
    // "「●消去●」「$改行$」を表示しない": those two member texts show as a blank.
    ui::CheckBox* CheckBox1 = nullptr;
};

} // namespace mirelo::display
