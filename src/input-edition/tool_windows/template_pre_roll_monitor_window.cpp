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
    // The two boxes one above the other across the window, each panel as
    // high as its setting, and the switch below them.
    setBounds(0, 0, 450, 230);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 450, 57);
    Panel1->setAlign(ui::Control::Align::Top);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 57, 450, 45);
    Panel2->setAlign(ui::Control::Align::Top);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 450, 57);
    RichEdit1->setAlign(ui::Control::Align::Client);
    RichEdit2 = place<ui::RichEdit>(Panel2, "RichEdit2", 0, 0, 450, 45);
    RichEdit2->setAlign(ui::Control::Align::Client);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 4, 106, 200, 20, sj("右端で折り返す"));
    OnArrange = [this]() { CheckBox1->setTop(Panel2->Top() + Panel2->Height() + 4); };
}

} // namespace mirelo::input
