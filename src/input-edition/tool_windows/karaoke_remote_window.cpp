#include "input-edition/tool_windows/karaoke_remote_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFmojikara::TFmojikara(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fmojikara", "カラオケ・送信リモコン(ctrl+k)", true)
{
    // The mode switches in the upper panel, as high as its setting; the
    // steps and the columns below it.
    setBounds(0, 0, 530, 218);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 530, 90);
    Panel1->setAlign(ui::Control::Align::Top);
    CheckBox59 = place<ui::CheckBox>(Panel1, "CheckBox59", 4, 8, 140, 20, sj("文字ｶﾗに送信"));
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 150, 8, 140, 20, sj("ｶﾗｵｹに送信"));
    auto* steps = place<ui::GroupBox>(this, "GroupBox1", 4, 94, 200, 74, sj("移動桁／量(%)"));
    place<ui::Label>(steps, "Label1", 8, 21, 70, 14, sj("キー"));
    Edit2 = place<ui::Edit>(steps, "Edit2", 80, 18, 40, 22, sj("1"));
    UpDown1 = place<ui::UpDown>(steps, "UpDown1", 120, 18, 16, 22, 0, 100, 1);
    place<ui::Label>(steps, "Label2", 8, 47, 70, 14, sj("シフト"));
    Edit3 = place<ui::Edit>(steps, "Edit3", 80, 44, 40, 22, sj("2"));
    UpDown2 = place<ui::UpDown>(steps, "UpDown2", 120, 44, 16, 22, 0, 100, 2);
    auto* columns = place<ui::GroupBox>(this, "GroupBox2", 208, 94, 108, 50, sj("桁数"));
    OnArrange = [this, steps, columns]() {
        const int top = (Panel1->Visible() ? Panel1->Height() : 0) + 4;
        steps->setTop(top);
        columns->setTop(top);
    };
    Edit4 = place<ui::Edit>(columns, "Edit4", 8, 18, 50, 22, sj("20"));
    UpDown4 = place<ui::UpDown>(columns, "UpDown4", 58, 18, 16, 22, 1, 999, 20);
    ColorDialog1.Color = ui::clRed;
    NMUDP1 = openSocket(PortRole::Karaoke);
    CheckBox59->OnClick = [this]() { CheckBox59Click(); };
    CheckBox1->OnClick = [this]() { CheckBox1Click(); };
}

std::optional<PortRole> TFmojikara::ModeRole() const
{
    if (CheckBox1->Checked())
        return PortRole::Karaoke;
    if (CheckBox59->Checked())
        return PortRole::CharKaraoke;
    return std::nullopt;
}

namespace {

// The socket onto the mode's port on the current channel.
void followMode(TFmojikara& w)
{
    if (!w.mainWindow().startupComplete())
        return;
    if (const std::optional<PortRole> role = w.ModeRole())
        w.mainWindow().LanStation.changeRole(*w.NMUDP1, *role);
}

} // namespace

void TFmojikara::CheckBox59Click() { followMode(*this); }

void TFmojikara::CheckBox1Click() { followMode(*this); }

} // namespace mirelo::input
