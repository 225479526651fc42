/*
 * Builds the common base of the tool windows: a form that starts hidden, keeps its caption
 * converted from UTF-8 to CP932, and borrows its sockets from the main window's station.
 */
#include "older-generation/tool_windows/tool_window.h"

#include "older-generation/main_window/main_window.h"
#include "platform/app/window_placement.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

ToolWindow::ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
                       const std::string& captionUtf8, bool stayOnTop, bool numbered)
    : ui::Form(app, std::move(name), text::sj(captionUtf8)), services_(services), main_(main),
      designCaption_(text::sj(captionUtf8)), numbered_(numbered)
{
    setVisible(false);
    app::keepInsideWorkAreaWhenShown(*this, services_.screens);
    if (stayOnTop)
        setFormStyle(Style::StayOnTop);
}

// The station keeps the socket, so callers must not delete it.
net::UdpSocket* ToolWindow::openSocket(lan::PortRole role) { return &main_.LanStation.open(role); }

} // namespace mirelo::older
