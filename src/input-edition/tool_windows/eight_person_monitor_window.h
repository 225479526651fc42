#pragma once
// The eight-person monitor (role EightPersonMonitorWindow): one row per
// member slot with the member's name and unfinished input. The main
// window's member-monitor receiver writes the text cells; this window
// arranges the rows: swapped by two clicks, or ordered by who is typing.
// Row k stays the view of slot k wherever it stands.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/lan/monitor_rows.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"

#include <array>
#include <optional>

namespace mirelo::input {

class TForm2 final : public ToolWindow {
public:
    TForm2(ui::Application& app, Services& services, Tvesk2e& main);

    // Row k (0-based) belongs to member slot k+1; its four controls share
    // one top.
    struct MonitorRow {
        ui::Edit* name = nullptr;      // Edit36 .. Edit39, Edit81 .. Edit84
        ui::RichEdit* text = nullptr;  // RichEdit1 .. RichEdit8
        ui::Button* request = nullptr; // "なk"
        ui::Button* cancel = nullptr;  // "パ" (hidden at start)
        int top = 0;                   // where the row stands now
    };
    std::array<MonitorRow, 8> Rows{};
    // Left to right: the buttons, a splitter, the names, a splitter, the
    // texts.
    ui::Panel* Panel3 = nullptr; // button column (its width is a setting)
    ui::Splitter* Splitter1 = nullptr;
    ui::Panel* Panel1 = nullptr; // name column
    ui::Splitter* Splitter2 = nullptr;
    ui::Panel* Panel2 = nullptr; // text column
    ui::Button* Button1 = nullptr; // "フォント"
    ui::Button* Button2 = nullptr; // "背景色"
    ui::Label* Label1 = nullptr;   // how to swap rows
    ui::Label* Label2 = nullptr;   // how to colour one cell
    ui::Label* Label131 = nullptr; // "←移動可"
    ui::CheckBox* CheckBox1 = nullptr; // "「●消去●」「$改行$」を表示しない。"
    ui::CheckBox* CheckBox2 = nullptr; // "自動的に上から入力順に表示する。"
    ui::ColorDialog ColorDialog1; // the cells' normal colour
    ui::ColorDialog ColorDialog2; // a single cell's colour
    ui::FontDialog FontDialog1;   // the rows' font

    // ---- the rows' places
    bool SwapPending = false; // a first click picked SelectedRow
    int SelectedRow = 0;
    lan::MonitorTops RowTops{};  // by row: its top now
    lan::MonitorTops SlotTops{}; // by place from the top, as last laid out
    std::array<bool, 8> RowIdle{};

    // Row 1's font to every cell, rows of the height the main window's
    // Edit20 asks, stacked 4 pixels apart in slot order; a box that holds
    // no integer raises the conversion error.
    void LayoutMonitorRows();
    // Row 1's background to every cell, single-cell colours included.
    void ApplyMonitorColours();
    // Ends a pending swap; every cell shown, each row's buttons as the main
    // window shows the slot's.
    void ShowAllMonitorRows();
    void PlaceSelectedMonitorRow(int k);
    void ReorderMonitorRows();
    // Whether a text cell counts as empty for the automatic order.
    static bool RowTextIdle(const Bytes& text);

    // ---- handlers
    // A press on row k's name or text cell.
    void CellMouseDown(int k, ui::Control& cell, ui::MouseButton button);
    void RichEditChange(int k); // RichEdit1Change .. RichEdit8Change
    void Button1Click();
    void Button2Click();
    void CheckBox2Click();
    void Panel1MouseDown();
    void Panel2MouseDown();
    void Panel1Resize();
    void Panel2Resize();
    void Panel3Resize();
    void Splitter1Moved();
    void Splitter2Moved();

private:
    void moveRow(int k, int top);
    void showRowButtons(int k);
    // The swap's view over the four controls of each row.
    struct SwapSteps final : lan::MonitorSwapView {
        explicit SwapSteps(TForm2& w) : w_(w) {}
        std::optional<int> pickedRow() const override;
        void setPickedRow(std::optional<int> row) override;
        int rowTop(int row) const override;
        void hideRow(int row) override;
        void showRow(int row) override;
        void moveRow(int row, int top) override { w_.moveRow(row, top); }
        TForm2& w_;
    };
    SwapSteps swapSteps_{*this};
};

} // namespace mirelo::input
