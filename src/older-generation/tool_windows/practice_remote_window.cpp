/*
 * Opens the practice example and countdown sockets, then places the send check box and the labels
 * that tell the sending state and the settings file.
 */
#include "older-generation/tool_windows/practice_remote_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;

TForm4::TForm4(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form4", "練習リモコン", true)
{
    NMUDP1 = openSocket(lan::PortRole::PracticeExample);
    NMUDP2 = openSocket(lan::PortRole::PracticeCountdown);
    CheckBox3 = ui::place<ui::CheckBox>(this, "CheckBox3", 4, 4, 90, 20, sj("送信する"), true);
    Label12 = ui::place<ui::Label>(this, "Label12", 100, 6, 90, 14, sj("入力を送信中"));
    // Label11 lies exactly over Label12, so only one may be visible at a time; Label12 is the one
    // showing at first.
    Label11 = ui::place<ui::Label>(this, "Label11", 100, 6, 90, 14, sj("入力送信なし"));
    Label11->setVisible(false);
    Label13 = ui::place<ui::Label>(this, "Label13", 4, 30, 200, 14, sj("保存していません"));
}

} // namespace mirelo::older
