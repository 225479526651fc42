/*
 * Sets up the window through the tool window base and places its input box, 400 by 60, in the top
 * left corner.
 */
#include "older-generation/tool_windows/sub_input_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

TForm14::TForm14(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form14", "サブ入力ウィンド(ctrl+i)", true, false)
{
    RichEdit1 = ui::place<ui::RichEdit>(this, "RichEdit1", 0, 0, 400, 60);
}

} // namespace mirelo::older
