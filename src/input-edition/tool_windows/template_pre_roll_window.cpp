#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm11::TForm11(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form11", "テンプレート・前ロール(ctrl+n)", true)
{
    setBounds(0, 0, 712, 460);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 712, 225);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 236, 225);
    RichEdit2 = place<ui::RichEdit>(Panel1, "RichEdit2", 238, 0, 236, 225);
    RichEdit3 = place<ui::RichEdit>(Panel1, "RichEdit3", 476, 0, 236, 225);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 4, 232, 80, 20, sj("追加"));
    CheckBox2 = place<ui::CheckBox>(this, "CheckBox2", 90, 232, 150, 20, sj("送った部分は消す。"));
    CheckBox3 = place<ui::CheckBox>(this, "CheckBox3", 246, 232, 150, 20, sj("ｶｰｿﾙより前を送る。"));
    Edit1 = place<ui::Edit>(this, "Edit1", 402, 230, 50, 22, sj("0"));
    // The amount of the automatic advance: never below nothing. A text
    // that is no number is reported as every such box reports it.
    Edit1->OnChange = [this]() {
        const Bytes& t = Edit1->Text();
        if (t.empty() || text::strToInt(t) < 0)
            Edit1->setText("0");
    };
    auto* oneGo = place<ui::GroupBox>(this, "GroupBox1", 4, 258, 200, 46, sj("複数行を一気表示"));
    CheckBox17 = place<ui::CheckBox>(oneGo, "CheckBox17", 8, 18, 180, 20, sj("ﾛｰﾙ1ｽﾗｲﾄﾞ風"));
    auto* monitor = place<ui::GroupBox>(this, "GroupBox2", 208, 258, 330, 46, sj("モニターに送信"));
    CheckBox9 = place<ui::CheckBox>(monitor, "CheckBox9", 8, 18, 104, 20, sj("斑全員に送信"));
    CheckBox11 = place<ui::CheckBox>(monitor, "CheckBox11", 116, 18, 100, 20, sj("ﾊﾟｰﾄﾅｰのみ"));
    CheckBox10 = place<ui::CheckBox>(monitor, "CheckBox10", 220, 18, 100, 20, sj("自分に表示"));
    CheckBox22 = place<ui::CheckBox>(this, "CheckBox22", 4, 308, 160, 20, sj("消文を前行に追加"));
    CheckBox23 = place<ui::CheckBox>(this, "CheckBox23", 170, 308, 280, 20, sj("カンマで区切った設定も送信する。"));
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 332, 712, 121);
    NMUDP1 = openSocket(PortRole::PreRollMonitorLower);
    NMUDP2 = openSocket(PortRole::PreRollMonitorUpper);
    NMUDP5 = openSocket(PortRole::Cue);
}

} // namespace mirelo::input
