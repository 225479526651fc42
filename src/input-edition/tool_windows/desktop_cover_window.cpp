#include "input-edition/tool_windows/desktop_cover_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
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
    Image1->OnClick = [this]() { Image1Click(); };
}

void TForm9::Image1Click()
{
    main_.Show();
    main_.BringToFront();
    Siblings& p = main_.program();
    for (ui::Form* w : std::initializer_list<ui::Form*>{&p.eightPersonMonitorWindow(), &p.templatePreRollMonitorWindow(),
                                                        &p.functionKeyMemoWindow(), &p.liaisonWindow(),
                                                        &p.heldLinesMonitorWindow()})
        if (w->Visible())
            w->BringToFront();
}

} // namespace mirelo::input
