#pragma once
// EightPersonMonitorWindow (TForm2): the older generation's window "８人モニター(ctrl+8)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

#include <array>

namespace mirelo::older {

class TForm2 final : public ToolWindow {
public:
    TForm2(ui::Application& app, Services& services, Tvesk2e& main);
    // Row k of the member table: the name cell and the text cell.
    struct MonitorRow {
        ui::Edit* name = nullptr;
        ui::Edit* text = nullptr;
    };
    std::array<MonitorRow, 8> Rows{};
    // A member's monitor text into the text cell of its slot's row (0-based).
    void ShowMemberText(int slot, const Bytes& text)
    {
        if (slot >= 0 && slot < static_cast<int>(Rows.size()))
            Rows[static_cast<std::size_t>(slot)].text->setText(text);
    }
};

} // namespace mirelo::older
