#include "display-edition/tool_windows/handwriting_pad_window.h"



namespace mirelo::display {

TFpad_input::TFpad_input(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fpad_input", "手書き")
{
    setFormStyle(Style::StayOnTop);
    NMUDP1 = makeSocket(PortRole::Pen, nullptr);
}

} // namespace mirelo::display
