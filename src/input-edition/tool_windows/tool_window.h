#pragma once
// The base of the input edition's tool windows, created once at start-up
// after the main window and kept until exit (shown and hidden, never
// destroyed). Their sockets are the main window's station's
// (suite/lan/station.h), which moves them with the channel; what the
// windows do beyond that is built window by window, one file each.

#include "suite/lan/port_plan.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"

#include <optional>
#include <string>
#include <utility>

namespace mirelo::input {

using namespace mirelo::lan;
using app::Services;
using Bytes = std::string;

class Tvesk2e;

// A tool window: a form with its fixed caption, its stay-on-top style and a
// reference to the main window, whose controls are its interface.
class ToolWindow : public ui::Form {
public:
    ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
               const std::string& captionUtf8, bool stayOnTop);
    Tvesk2e& mainWindow() const { return main_; }

protected:
    // A window whose creation places it where nothing of the main window's
    // is in view opens beside the main window (its right, else below) when
    // it comes up standing at that place still; one whose own rule places
    // it, over the main window or elsewhere, keeps its place.
    void opensBesideMainWindowFrom(int left, int top) { unplacedAt_ = {left, top}; }
    void keepsItsOwnPlace() { unplacedAt_.reset(); }

    // A socket of the role on the main window's station.
    net::UdpSocket* openSocket(PortRole role);

    Services& services_;
    Tvesk2e& main_;
    // The form's creation place (0, 0 for most), where it has no place yet.
    std::optional<std::pair<int, int>> unplacedAt_ = std::pair<int, int>{0, 0};
};

} // namespace mirelo::input
