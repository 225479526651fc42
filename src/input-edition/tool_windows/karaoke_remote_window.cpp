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
    setBounds(0, 0, 320, 200);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 320, 60);
    CheckBox59 = place<ui::CheckBox>(Panel1, "CheckBox59", 4, 8, 140, 20, sj("文字ｶﾗに送信"));
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 150, 8, 140, 20, sj("ｶﾗｵｹに送信"));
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
    if (!w.mainWindow().StartupComplete)
        return;
    if (const std::optional<PortRole> role = w.ModeRole())
        w.mainWindow().LanStation.changeRole(*w.NMUDP1, *role);
}

} // namespace

void TFmojikara::CheckBox59Click() { followMode(*this); }

void TFmojikara::CheckBox1Click() { followMode(*this); }

} // namespace mirelo::input
