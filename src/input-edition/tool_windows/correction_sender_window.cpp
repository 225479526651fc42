#include "input-edition/tool_windows/correction_sender_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TF_teisei::TF_teisei(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "F_teisei", "訂正送信", false)
{
    // The buttons of each group in rows of as many as its width holds.
    setBounds(0, 0, 350, 280);
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 4, 4, 240, 20, sj("訂正箇所をテロップで流す。"));
    auto* position = place<ui::GroupBox>(this, "GroupBox1", 4, 28, 342, 70, sj("訂正文字の位置"));
    static const char* const positions[6] = {"全部", "最後", "２番目", "３番目", "４番目", "５番目"};
    for (std::size_t i = 0; i < PositionButtons.size(); ++i) {
        const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        PositionButtons[i] = place<ui::RadioButton>(position, ("RadioButton" + std::to_string(i + 1)).c_str(),
                                                    8 + 80 * col, 18 + 24 * row, 76, 20, sj(positions[i]), i == 1);
    }
    auto* colour = place<ui::GroupBox>(this, "GroupBox2", 4, 102, 342, 70,
                                       sj("色指定（「表示３」ページの「色指定」で指定）"));
    for (std::size_t i = 0; i < ColourButtons.size(); ++i) {
        const int col = static_cast<int>(i % 5), row = static_cast<int>(i / 5);
        const Bytes caption = i < 8 ? "`" + std::to_string(i + 1) : sj("無し");
        ColourButtons[i] = place<ui::RadioButton>(colour, ("RadioButton" + std::to_string(i + 7)).c_str(),
                                                  8 + 66 * col, 18 + 24 * row, 62, 20, caption, i == 0);
    }
    NMUDP1 = &main.LanStation.open(PortRole::Correction, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TF_teisei::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Corrections are sent and received only while the main window's
    // correction switch "表示・送受信する。" is ticked.
    if (!main_.CheckBox66->Checked() || main_.FromThisPc(fromAddress))
        return;
    main_.RelayToThisPc(PortRole::Correction, text);
}

} // namespace mirelo::input
