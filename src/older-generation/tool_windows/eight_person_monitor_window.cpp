/*
 * Builds eight rows of a name cell and a text cell, and keeps them by slot so that a member's text
 * can be shown by index.
 */
#include "older-generation/tool_windows/eight_person_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

TForm2::TForm2(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form2", "８人モニター(ctrl+8)", true)
{
    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
    for (int k = 0; k < 8; ++k) {
        MonitorRow& row = Rows[static_cast<std::size_t>(k)];
        // Rows are 26 apart: k = 3 gives top 4 + 78 = 82, with cells Edit39 and Edit4.
        row.name = ui::place<ui::Edit>(this, names[k], 4, 4 + 26 * k, 90, 22);
        const std::string cell = "Edit" + std::to_string(k + 1);
        row.text = ui::place<ui::Edit>(this, cell.c_str(), 98, 4 + 26 * k, 400, 22);
    }
}

} // namespace mirelo::older
