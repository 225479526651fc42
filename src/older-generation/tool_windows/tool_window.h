#pragma once
// The base of the older generation's tool windows, created once at start-up
// after the main window and kept until exit (shown and hidden, never
// destroyed). Their sockets are the main window's station's, which moves
// them with the channel; what each window does is built in its own file.

#include "suite/lan/port_plan.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"

#include <string>

namespace mirelo::older {

using app::Services;
using Bytes = std::string;

class Tvesk2e;

// A tool window: a form with its design caption, its stay-on-top style and
// a reference to the main window, whose controls are its interface.
class ToolWindow : public ui::Form {
public:
    // numbered: the channel change puts the channel number in front of the
    // design caption.
    ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
               const std::string& captionUtf8, bool stayOnTop, bool numbered = true);
    Tvesk2e& mainWindow() const { return main_; }
    // The caption as designed (CP932).
    const Bytes& designCaption() const { return designCaption_; }
    bool numbered() const { return numbered_; }

protected:
    // A socket of the role on the main window's station, without a handler
    // until the window reads it.
    net::UdpSocket* openSocket(lan::PortRole role);

    Services& services_;
    Tvesk2e& main_;

private:
    Bytes designCaption_;
    bool numbered_;
};

} // namespace mirelo::older
