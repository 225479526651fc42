#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm3::TForm3(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form3", "テンプレート前ロールモニター", true)
{
    setBounds(0, 0, 400, 300);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 400, 130);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 130, 400, 130);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 400, 130);
    RichEdit2 = place<ui::RichEdit>(Panel2, "RichEdit2", 0, 0, 400, 130);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 4, 266, 200, 20, sj("右端で折り返す"));
}

} // namespace mirelo::input
