#pragma once
// EightPersonMonitorWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"

namespace mirelo::display {

class TForm2 final : public ToolWindow { // EightPersonMonitorWindow
public:
    TForm2(ui::Application& app, Services& s, Tvesk2e& main);
    // Row k (0-based here) of slot k+1: name cell and text cell. The name
    // cells bear the names of the main window's slot name boxes.
    std::array<ui::Edit*, 8> nameCells{};
    std::array<ui::Edit*, 8> textCells{};
    // The first row's text cell, whose font and colour every row takes.
    ui::Edit*& Edit1 = textCells[0];
    ui::Panel* Panel1 = nullptr; // the name column, holding the name cells
    // "「●消去●」「$改行$」を表示しない": those two member texts show as a blank.
    ui::CheckBox* CheckBox1 = nullptr;
    ui::CheckBox* CheckBox2 = nullptr; // "自動的に上から入力順に表示する。"
    ui::CheckBox* CheckBox3 = nullptr; // "枠無し"
    ui::FontDialog FontDialog1;   // the rows' font
    ui::ColorDialog ColorDialog1; // the rows' background
    // The first row's font to every cell, each cell twice the point size
    // plus 2 high, the rows stacked from the top 4 pixels apart.
    void LayoutMonitorRows();
    // The first row's background to every cell, both panels and the
    // splitter.
    void ApplyMonitorColours();
    std::array<int, 8> RowTops{};
    ui::Panel* Panel2 = nullptr; // the text column, holding the text cells
    // The strip between the two columns, green unless the colours say
    // otherwise.
    ui::Panel* Splitter1 = nullptr;
    static constexpr ui::Color kSplitterGreen = 0x008000;
    // The columns fill the window from top to bottom: the name column at
    // its own width on the left, the splitter beside it and the text column
    // the rest; each cell as wide as its column. Runs after a resize, a
    // showing and a change of the name column's width.
    void AlignColumns();
};

} // namespace mirelo::display
