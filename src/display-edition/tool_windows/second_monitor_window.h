#pragma once
// SecondMonitorWindow: a plain frame around one image that shows the caption
// screen on a second monitor. The main window's scroll engine draws into the
// image while "2ndモニターＷに表示する" is on.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"

namespace mirelo::display {

class TFsub_disp final : public ToolWindow { // SecondMonitorWindow
public:
    TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main);

    ui::Panel* Panel2 = nullptr;
    // Its bitmap is as large as the primary screen plus 20 pixels each way
    // and keeps that size; the control decides how much of it shows.
    ui::Image* Image2 = nullptr;
};

} // namespace mirelo::display
