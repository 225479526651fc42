#include "display-edition/tool_windows/tool_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/app/window_placement.h"
#include "platform/text/cp932.h"

#include <vector>


namespace mirelo::display {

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

using text::sj;

ToolWindow::ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
                       const std::string& captionUtf8)
    : ui::Form(app, std::move(name), sj(captionUtf8)), services_(services), main_(main)
{
    setVisible(false);
    app::placeBesideOwnerWhenShown(*this, main_, main_.PageControl1, services_.screens, [this] {
        return unplacedAt_ && Left() == unplacedAt_->first && Top() == unplacedAt_->second;
    }, [this] { return openToolWindowFrames(*this, main_); });
}

void ToolWindow::showChannel(const std::string& channelNumber)
{
    if (!channelCaption_.empty())
        setCaption(channelNumber + " : " + channelCaption_);
}

} // namespace mirelo::display
