#include "input-edition/tool_windows/desktop_cover_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm9::TForm9(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form9", "Form9", false)
{
    setBounds(0, 0, 320, 240);
    Image1 = place<ui::Image>(this, "Image1", 0, 0, 320, 240);
}

} // namespace mirelo::input
