#include "input-edition/tool_windows/liaison_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm6::TForm6(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form6", "連絡(ctrl+r)", true)
{
    setBounds(0, 0, 420, 400);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 0, 420, 180);
    RichEdit2->setReadOnly(true);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 180, 420, 160);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 420, 100);
    Edit1 = place<ui::Edit>(Panel1, "Edit1", 4, 106, 120, 22);
    CheckBox7 = place<ui::CheckBox>(Panel1, "CheckBox7", 130, 108, 280, 20, sj("Mirelo終了時に自動保存する。"));
    CheckBox6 = place<ui::CheckBox>(Panel1, "CheckBox6", 130, 132, 200, 20, sj("連絡文に時刻表示"));
    // As the window is made, the panel shows the interval and the switches
    // and below them the two texts; a settings file may give it the height
    // of the first row only.
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 340, 420, 60);
    Edit2 = place<ui::Edit>(Panel3, "Edit2", 4, 5, 36, 22, sj("5"));
    UpDown1 = place<ui::UpDown>(Panel3, "UpDown1", 40, 5, 16, 22, 1, 999, 5);
    place<ui::Label>(Panel3, "Label1", 58, 9, 16, 14, sj("分"));
    // Each switch as wide as its caption and its box: the row just fits
    // the window's width.
    CheckBox5 = place<ui::CheckBox>(Panel3, "CheckBox5", 76, 6, 128, 20, sj("定時連絡に時刻表示"), true);
    CheckBox3 = place<ui::CheckBox>(Panel3, "CheckBox3", 206, 6, 118, 20, sj("30秒前に予告する。"), true);
    CheckBox4 = place<ui::CheckBox>(Panel3, "CheckBox4", 326, 6, 92, 20, sj("ＬＡＮに流す"));
    Edit3 = place<ui::Edit>(Panel3, "Edit3", 4, 36, 200, 22, sj("交代です！"));
    Edit4 = place<ui::Edit>(Panel3, "Edit4", 210, 36, 200, 22, sj("３０秒前です。"));
    ColorDialog1.Color = ui::clRed;
    NMUDP1 = &main.LanStation.open(PortRole::Liaison, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm6::NMUDP1DataReceived(const Bytes& /*text*/, const std::string& fromAddress)
{
    // Nothing of the liaison port is relayed; what comes from the display
    // edition here is not a liaison message.
    if (main_.FromThisPc(fromAddress))
        return;
}

} // namespace mirelo::input
