#include "display-edition/tool_windows/handwriting_pad_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

TFpad_input::TFpad_input(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fpad_input", "手書き")
{
    setFormStyle(Style::StayOnTop);
    NMUDP1 = makeSocket(PortRole::Pen, nullptr);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 470, 100);
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 8, 8, 220, 20, sj("パートナーから受信する。"));
    CheckBox4 = place<ui::CheckBox>(Panel1, "CheckBox4", 8, 30, 320, 20, sj("メインウィンドの「枠なし」画面に表示する。"));
    CheckBox2 = place<ui::CheckBox>(Panel1, "CheckBox2", 8, 52, 280, 20, sj("カットシートを固定の大きさにする。"));
}

} // namespace mirelo::display
