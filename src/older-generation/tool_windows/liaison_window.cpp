/*
 * Opens the liaison socket, places the text box and passes outgoing notes to the main window's LAN
 * station.
 */
#include "older-generation/tool_windows/liaison_window.h"

#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

TForm6::TForm6(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form6", "連絡(ctrl+r)", true)
{
    NMUDP1 = openSocket(lan::PortRole::Liaison);
    RichEdit1 = ui::place<ui::RichEdit>(this, "RichEdit1", 8, 8, 300, 120);
}

// Sends through the station rather than NMUDP1, and leaves the window's own text box untouched.
void TForm6::BroadcastLiaisonMessage(const Bytes& text)
{
    main_.LanStation.broadcastToChannel(lan::PortRole::Liaison, text);
}

} // namespace mirelo::older
