#include "input-edition/tool_windows/liaison_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/scroll_box.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm6::TForm6(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form6", "連絡(ctrl+r)", true)
{
    // From the top: the log, the message box and the settings, as wide as
    // the window. The log takes what the two panels at the foot leave, and
    // the settings wrap to the window's width and scroll within their
    // panel's height.
    setBounds(0, 0, 420, 400);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 0, 420, 329);
    RichEdit2->setReadOnly(true);
    RichEdit2->setAlign(ui::Control::Align::Client);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 329, 420, 38);
    Panel1->setAlign(ui::Control::Align::Bottom);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 420, 38);
    RichEdit1->setAlign(ui::Control::Align::Client);
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 367, 420, 33);
    Panel3->setAlign(ui::Control::Align::Bottom);
    settings_ = place<ui::ScrollBox>(Panel3, "ScrollBox1", 0, 0, 420, 33);
    settings_->setAlign(ui::Control::Align::Client);
    ui::ScrollBox* box = settings_;
    Edit2 = place<ui::Edit>(box, "Edit2", 0, 0, 36, 22, sj("5"));
    UpDown1 = place<ui::UpDown>(box, "UpDown1", 0, 0, 16, 22, 1, 999, 5);
    auto* minutes = place<ui::Label>(box, "Label1", 0, 0, 18, 14, sj("分"));
    // Each switch as wide as its caption and its box.
    CheckBox5 = place<ui::CheckBox>(box, "CheckBox5", 0, 0, 128, 20, sj("定時連絡に時刻表示"), true);
    CheckBox3 = place<ui::CheckBox>(box, "CheckBox3", 0, 0, 118, 20, sj("30秒前に予告する。"), true);
    CheckBox4 = place<ui::CheckBox>(box, "CheckBox4", 0, 0, 92, 20, sj("ＬＡＮに流す"));
    Edit3 = place<ui::Edit>(box, "Edit3", 0, 0, 200, 22, sj("交代です！"));
    Edit4 = place<ui::Edit>(box, "Edit4", 0, 0, 200, 22, sj("３０秒前です。"));
    Edit1 = place<ui::Edit>(box, "Edit1", 0, 0, 120, 22);
    CheckBox7 = place<ui::CheckBox>(box, "CheckBox7", 0, 0, 184, 20, sj("Mirelo終了時に自動保存する。"));
    CheckBox6 = place<ui::CheckBox>(box, "CheckBox6", 0, 0, 124, 20, sj("連絡文に時刻表示"));
    settingsRows_ = {{Edit2, UpDown1, minutes}, {CheckBox5}, {CheckBox3}, {CheckBox4}, {Edit3}, {Edit4},
                     {Edit1},          {CheckBox7}, {CheckBox6}};
    Panel3->OnArrange = [this]() { LayOutSettings(); };
    LayOutSettings();
    ColorDialog1.Color = ui::clRed;
    NMUDP1 = &main.LanStation.open(PortRole::Liaison, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm6::LayOutSettings()
{
    // Within the panel's width, and beside the scroll bar when the rows
    // are more than its height shows.
    constexpr int kMargin = 4, kGap = 4;
    const int width = settings_->Width() - 2 * kMargin;
    if (ui::flowInRows(settingsRows_, kMargin, kMargin, width, kGap) + kMargin > settings_->Height())
        ui::flowInRows(settingsRows_, kMargin, kMargin, width - settings_->scrollBarExtent(), kGap);
}

void TForm6::NMUDP1DataReceived(const Bytes& /*text*/, const std::string& fromAddress)
{
    // Nothing of the liaison port is relayed; what comes from the display
    // edition here is not a liaison message.
    if (main_.FromThisPc(fromAddress))
        return;
}

} // namespace mirelo::input
