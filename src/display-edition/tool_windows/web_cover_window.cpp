#include "display-edition/tool_windows/web_cover_window.h"



namespace mirelo::display {

TForm4::TForm4(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form4", "Form4") {}

} // namespace mirelo::display
