#include "display-edition/tool_windows/ruby_sender_window.h"

#include "display-edition/main_window/main_window.h"



namespace mirelo::display {

TF_rubi::TF_rubi(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "F_rubi", "ルビ送信")
{
    NMUDP1 = &main_.LanStation.open(PortRole::Ruby, nullptr);
}

} // namespace mirelo::display
