#include "older-generation/tool_windows/desktop_cover_window.h"

namespace mirelo::older {

TForm9::TForm9(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form9", "Form9", false, false)
{
}

} // namespace mirelo::older
