#include "input-edition/tool_windows/tool_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/app/window_placement.h"
#include "platform/text/cp932.h"

#include <vector>

namespace mirelo::input {

namespace {

// The frames of the other tool windows that stand open, which a window
// opening beside the main window keeps clear where it can.
std::vector<app::ScreenRect> openToolWindowFrames(const ToolWindow& self, const Tvesk2e& main)
{
    std::vector<app::ScreenRect> frames;
    for (const ToolWindow* t : main.program().toolWindows())
        if (t != &self && t->Visible() && !t->BorderNone())
            frames.push_back(app::frameRect(*t));
    return frames;
}

} // namespace

ToolWindow::ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
                       const std::string& captionUtf8, bool stayOnTop)
    : ui::Form(app, std::move(name), text::sj(captionUtf8)), services_(services), main_(main)
{
    setVisible(false);
    app::placeBesideOwnerWhenShown(*this, main_, main_.PageControl1, services_.screens, [this] {
        return unplacedAt_ && Left() == unplacedAt_->first && Top() == unplacedAt_->second;
    }, [this] { return openToolWindowFrames(*this, main_); });
    if (stayOnTop)
        setFormStyle(Style::StayOnTop);
}

net::UdpSocket* ToolWindow::openSocket(PortRole role) { return &main_.LanStation.open(role); }

} // namespace mirelo::input
