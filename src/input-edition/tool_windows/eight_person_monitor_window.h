#pragma once
// The eight-person monitor (role EightPersonMonitorWindow): one row per
// member slot with the member's name and unfinished input.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm2 final : public ToolWindow {
public:
    TForm2(ui::Application& app, Services& services, Tvesk2e& main);

    // Row k belongs to member slot k.
    struct MonitorRow {
        ui::Edit* name = nullptr;
        ui::RichEdit* text = nullptr;
        ui::Button* request = nullptr; // "なk"
        ui::Button* cancel = nullptr;  // "パ" (hidden at start)
        int top = 0;
    };
    std::array<MonitorRow, 8> Rows{};
    ui::Panel* Panel1 = nullptr; // name column
    ui::Panel* Panel3 = nullptr; // partner buttons' panel (its width is a setting)
    ui::CheckBox* CheckBox1 = nullptr; // "「●消去●」「$改行$」を表示しない。"
    ui::CheckBox* CheckBox2 = nullptr; // "自動的に上から入力順に表示する。"
    ui::ColorDialog ColorDialog1;      // the cells' normal colour
    ui::FontDialog FontDialog1;        // the rows' font
    // Rows of the height the main window's Edit20 asks, stacked 4 pixels
    // apart; a box that holds no integer raises the conversion error.
    void LayoutMonitorRows();
    void ApplyMonitorColours();

private:
    // The texts and the switches between the two columns.
    void AlignColumns();
};

} // namespace mirelo::input
