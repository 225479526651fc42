/*
 * Sets up the window through the tool window base and opens its karaoke socket.
 */
#include "older-generation/tool_windows/karaoke_remote_window.h"

namespace mirelo::older {

TForm7::TForm7(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form7", "カラオケ・リモコン", true)
{
    NMUDP1 = openSocket(lan::PortRole::Karaoke);
}

} // namespace mirelo::older
