#include "input-edition/tool_windows/karaoke_remote_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFmojikara::TFmojikara(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fmojikara", "カラオケ・送信リモコン(ctrl+k)", true)
{
    setBounds(0, 0, 320, 200);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 320, 60);
    CheckBox59 = place<ui::CheckBox>(Panel1, "CheckBox59", 4, 8, 140, 20, sj("文字ｶﾗに送信"));
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 150, 8, 140, 20, sj("ｶﾗｵｹに送信"));
    NMUDP1 = openSocket(PortRole::Karaoke);
}

} // namespace mirelo::input
