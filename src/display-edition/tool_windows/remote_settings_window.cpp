#include "display-edition/tool_windows/remote_settings_window.h"

namespace mirelo::display {

TForm14::TForm14(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form14", "設定送信ウィンド(ctrl+i)")
{
    setFormStyle(Style::StayOnTop);
    Edit14 = ui::Control::create<ui::Edit>(this, "Edit14", "60");
}

} // namespace mirelo::display
