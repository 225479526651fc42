/*
 * Sets up the window through the tool window base and places the single edit box that takes the
 * focus.
 */
#include "older-generation/tool_windows/scroll_remote_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

TForm3::TForm3(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form3", "スクロール・リモコン", true)
{
    Edit1 = ui::place<ui::Edit>(this, "Edit1", 4, 4, 80, 22);
}

} // namespace mirelo::older
