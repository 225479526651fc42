#include "display-edition/tool_windows/second_monitor_window.h"



namespace mirelo::display {

TFsub_disp::TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fsub_disp", "２ｎｄ（セカンド）モニター用表示")
{
}

} // namespace mirelo::display
