/*
 * Hands its name and caption to the tool window base and adds nothing more.
 */
#include "older-generation/tool_windows/input_status_window.h"

namespace mirelo::older {

TForm13::TForm13(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form13", "入力状況／スクロール調整(ctrl+l)", false)
{
}

} // namespace mirelo::older
