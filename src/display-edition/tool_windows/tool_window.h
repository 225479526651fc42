#pragma once
// The base of the display edition's tool windows, created once at start-up
// after the main window and kept until exit. The sockets of their roles are
// the main window's station's (suite/lan/station.h), which moves them with
// the channel; what the windows do beyond that is built window by window,
// one file each.

#include "suite/lan/port_plan.h"
#include "platform/app/services.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/controls.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::display {

// The edition is built on the suite's LAN rules: their names read as the
// form's own.
using namespace mirelo::lan;
using app::Services;

class Tvesk2e;

// A tool window: a form with its fixed caption and a reference to the main
// window, whose controls are its interface.
class ToolWindow : public ui::Form {
public:
    ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name, const std::string& captionUtf8);
    Tvesk2e& mainWindow() const { return main_; }

    // A window whose caption names the channel shows "n : " and its channel
    // caption; the others keep theirs.
    void showChannel(const std::string& channelNumber);

protected:
    // A window whose creation places it where nothing of the main window's
    // is in view opens beside the main window (its right, else below) when
    // it comes up standing at that place still; one whose own rule places
    // it, over the main window or elsewhere, keeps its place.
    void opensBesideMainWindowFrom(int left, int top) { unplacedAt_ = {left, top}; }
    void keepsItsOwnPlace() { unplacedAt_.reset(); }

    Services& services_;
    Tvesk2e& main_;
    // The form's creation place (0, 0 for most), where it has no place yet.
    std::optional<std::pair<int, int>> unplacedAt_ = std::pair<int, int>{0, 0};
    // Empty for a window whose caption does not show the channel.
    std::string channelCaption_;
};
} // namespace mirelo::display
