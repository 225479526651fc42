#pragma once
// EightPersonMonitorWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "suite/lan/monitor_rows.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"

#include <array>
#include <optional>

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
    ui::Panel* Panel2 = nullptr; // the text column, holding the text cells
    // The strip between the two columns, green unless the colours say
    // otherwise; dragging it sizes the name column. A ui::Splitter,
    // reached as the panel it is where only its colour matters.
    ui::Panel* Splitter1 = nullptr;
    static constexpr ui::Color kSplitterGreen = 0x008000;
    // The columns fill the window from top to bottom: the name column at
    // its own width on the left, the splitter beside it and the text column
    // the rest; each cell as wide as its column. Runs after a resize, a
    // showing and a change of the name column's width.
    void AlignColumns();

    // ---- the rows' order: swapped by two clicks, or automatic
    // The tops of places 1 to 8, and where each row stands.
    std::array<int, 8> MonitorPlaceTops{};
    std::array<int, 8> MonitorRowTops{};
    std::array<int, 8>& RowTops = MonitorRowTops;
    // The row (0-based) a first click picked, waiting for the second.
    std::optional<int> MonitorPickedRow;
    // Set while a row counts as idle for the automatic order.
    std::array<bool, 8> MonitorRowIdle{};
    // A cell of row k (0-based) pressed: a right click colours the cell
    // alone; else the first click picks the row, the second swaps.
    void CellMouseDown(int k, ui::Control& cell, ui::MouseButton button);
    void PlaceSelectedMonitorRow(int k);
    // A press on a panel outside the cells ends a pick.
    void Panel1MouseDown();
    void Panel2MouseDown();
    // Text cell k changed: in automatic order, a row that starts typing or
    // goes idle moves.
    void TextCellChange(int k);
    void ReorderMonitorRows();
    void Button1Click();
    void Button2Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Splitter1Moved();
    ui::Button* Button1 = nullptr; // "フォント"
    ui::Button* Button2 = nullptr; // "背景色"
    ui::Label* Label1 = nullptr;   // how to swap rows
    ui::Label* Label2 = nullptr;   // how to colour one cell
    ui::ColorDialog ColorDialog2;  // the single cell's colour

private:
    void showAllCells();
    // The swap's view over the two cells of each row.
    struct SwapSteps final : lan::MonitorSwapView {
        explicit SwapSteps(TForm2& w) : w_(w) {}
        std::optional<int> pickedRow() const override { return w_.MonitorPickedRow; }
        void setPickedRow(std::optional<int> row) override { w_.MonitorPickedRow = row; }
        int rowTop(int row) const override;
        void hideRow(int row) override;
        void showRow(int row) override;
        void moveRow(int row, int top) override;
        TForm2& w_;
    };
    SwapSteps swapSteps_{*this};
};

} // namespace mirelo::display
