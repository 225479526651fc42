#include "display-edition/tool_windows/desktop_cover_window.h"



namespace mirelo::display {

TForm9::TForm9(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form9", "Form9") {}

} // namespace mirelo::display
