#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using Align = ui::Control::Align;
using ui::place;

TForm11::TForm11(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form11", "テンプレート・前ロール(ctrl+n)", true)
{
    // The upper panel across the window holds the options, most of them
    // in its left part; the three rolls share the rest of the window.
    setBounds(0, 0, 640, 350);
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 0, 640, 121);
    Panel3->setAlign(Align::Top);
    Panel1 = place<ui::Panel>(Panel3, "Panel1", 0, 0, 335, 121);
    Panel1->setAlign(Align::Left);
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 4, 4, 52, 20, sj("追加"));
    CheckBox2 = place<ui::CheckBox>(Panel1, "CheckBox2", 58, 4, 134, 20, sj("送った部分は消す。"));
    CheckBox3 = place<ui::CheckBox>(Panel1, "CheckBox3", 194, 4, 136, 20, sj("ｶｰｿﾙより前を送る。"));
    CheckBox22 = place<ui::CheckBox>(Panel1, "CheckBox22", 4, 28, 150, 20, sj("消文を前行に追加"));
    Edit1 = place<ui::Edit>(Panel1, "Edit1", 194, 27, 50, 22, sj("0"));
    // The amount of the automatic advance: never below nothing. A text
    // that is no number is reported as every such box reports it.
    Edit1->OnChange = [this]() {
        const Bytes& t = Edit1->Text();
        if (t.empty() || text::strToInt(t) < 0)
            Edit1->setText("0");
    };
    auto* oneGo = place<ui::GroupBox>(Panel1, "GroupBox1", 4, 52, 120, 44, sj("複数行を一気表示"));
    CheckBox17 = place<ui::CheckBox>(oneGo, "CheckBox17", 8, 18, 104, 20, sj("ﾛｰﾙ1ｽﾗｲﾄﾞ風"));
    auto* monitor = place<ui::GroupBox>(Panel1, "GroupBox2", 128, 52, 203, 66, sj("モニターに送信"));
    CheckBox9 = place<ui::CheckBox>(monitor, "CheckBox9", 8, 18, 100, 20, sj("斑全員に送信"));
    CheckBox11 = place<ui::CheckBox>(monitor, "CheckBox11", 110, 18, 88, 20, sj("ﾊﾟｰﾄﾅｰのみ"));
    CheckBox10 = place<ui::CheckBox>(monitor, "CheckBox10", 8, 42, 100, 20, sj("自分に表示"));
    // Beside the left part, wherever its width puts its edge.
    CheckBox23 = place<ui::CheckBox>(Panel3, "CheckBox23", 339, 4, 220, 20, sj("カンマで区切った設定も送信する。"));
    RichEdit1 = place<ui::RichEdit>(this, "RichEdit1", 0, 121, 212, 229);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 214, 121, 212, 229);
    RichEdit3 = place<ui::RichEdit>(this, "RichEdit3", 428, 121, 212, 229);
    Panel3->OnArrange = [this]() {
        CheckBox23->setLeft(Panel1->Width() + 4);
        CheckBox23->setWidth(std::max(0, std::min(220, Panel3->Width() - CheckBox23->Left() - 4)));
    };
    OnArrange = [this]() {
        const int top = Panel3->Visible() ? Panel3->Height() : 0;
        ui::shareAcross({RichEdit1, RichEdit2, RichEdit3}, 0, top, Width(), Height() - top, 2);
    };
    OnArrange();
    Panel3->OnArrange();
    NMUDP1 = openSocket(PortRole::PreRollMonitorLower);
    NMUDP2 = openSocket(PortRole::PreRollMonitorUpper);
    NMUDP5 = openSocket(PortRole::Cue);
}

} // namespace mirelo::input
