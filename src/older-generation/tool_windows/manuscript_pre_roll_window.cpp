/*
 * Creates the window on the tool window base and leaves its controls to createCueSide.
 */
#include "older-generation/tool_windows/manuscript_pre_roll_window.h"

namespace mirelo::older {

TForm10::TForm10(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form10", "原稿・前ロール(ctrl+m)", true)
{
    createCueSide();
}

} // namespace mirelo::older
