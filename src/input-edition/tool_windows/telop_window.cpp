#include "input-edition/tool_windows/telop_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm15::TForm15(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form15", "お知らせ(ctrl+o)", true)
{
    setBounds(0, 0, 480, 240);
    Edit1 = place<ui::Edit>(this, "Edit1", 4, 4, 460, 22);
    Edit1->setMaxLength(1000);
    CheckBox12 = place<ui::CheckBox>(this, "CheckBox12", 4, 32, 200, 20, sj("テロップを受信しない"), true);
    CheckBox7 = place<ui::CheckBox>(this, "CheckBox7", 4, 56, 260, 20, sj("この枠内の基本設定も送信する"), true);
    CheckBox13 = place<ui::CheckBox>(this, "CheckBox13", 4, 80, 200, 20, sj("設定を受信しない"));
    CheckBox6 = place<ui::CheckBox>(this, "CheckBox6", 4, 104, 200, 20, sj("ﾊﾟｰﾄﾅに連続送信"));
    Image2 = place<ui::Image>(this, "Image2", 4, 130, 460, 90);
    NMUDP1 = &main.LanStation.open(PortRole::Telop, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm15::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    if (main_.FromThisPc(fromAddress))
        return;
    // The display edition here shows the telop whatever this window's
    // "テロップを受信しない" says: that switch is about this screen.
    main_.RelayToThisPc(PortRole::Telop, text);
}

} // namespace mirelo::input
