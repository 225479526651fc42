/*
 * Sets up the window through the tool window base and opens its telop socket.
 */
#include "older-generation/tool_windows/telop_window.h"

namespace mirelo::older {

TForm15::TForm15(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form15", "お知らせ(ctrl+o)", true)
{
    NMUDP1 = openSocket(lan::PortRole::Telop);
}

} // namespace mirelo::older
