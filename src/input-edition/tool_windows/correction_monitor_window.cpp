#include "input-edition/tool_windows/correction_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFshusei_moni::TFshusei_moni(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fshusei_moni", "確認修正モニター", true)
{
    setBounds(0, 0, 410, 360);
    RichEdit1 = place<ui::RichEdit>(this, "RichEdit1", 0, 0, 410, 360);
    RichEdit1->setAlign(ui::Control::Align::Client);
}

} // namespace mirelo::input
