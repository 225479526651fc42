#include "input-edition/tool_windows/held_lines_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm8::TForm8(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form8", "ワ停止モニター", true)
{
    setBounds(0, 0, 300, 300);
    Memo2 = place<ui::Memo>(this, "Memo2", 0, 0, 300, 300);
    Memo2->setMaxLength(65536);
    Memo2->setWordWrap(false);
}

} // namespace mirelo::input
