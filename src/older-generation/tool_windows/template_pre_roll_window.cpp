/*
 * Hands its name and caption to the tool window base and adds nothing more.
 */
#include "older-generation/tool_windows/template_pre_roll_window.h"

namespace mirelo::older {

TForm11::TForm11(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form11", "テンプレート・前ロール(ctrl+n)", true)
{
}

} // namespace mirelo::older
