#include "input-edition/tool_windows/internet_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFip_list::TFip_list(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fip_list", "インターネット", true)
{
    setBounds(0, 0, 480, 320);
    auto* told = place<ui::GroupBox>(this, "GroupBox1", 4, 4, 240, 46, sj("通信相手から教えてもらう"));
    CheckBox12 = place<ui::CheckBox>(told, "CheckBox12", 8, 18, 200, 20, sj("メッセージを表示する"), true);
    NMUDP1 = openSocket(PortRole::Probe);
    NMUDP2 = openSocket(PortRole::Echo);
    NMUDP3 = openSocket(PortRole::DelayReport);
}

} // namespace mirelo::input
