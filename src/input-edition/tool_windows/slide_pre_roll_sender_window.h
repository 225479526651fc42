#pragma once
// The slide pre-roll sender (role SlidePreRollSenderWindow): three rolls of
// slide pages; on top of the other windows while the main window's switch
// "常に前面にする。" is ticked, from its creation on.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TF_slide_mae final : public ToolWindow {
public:
    TF_slide_mae(ui::Application& app, Services& services, Tvesk2e& main);

    // A slide page line, deciphered: passed on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    net::UdpSocket* NMUDP1 = nullptr; // slide port
    ui::Panel* Panel2 = nullptr;
    ui::RichEdit* RichEdit3 = nullptr; // roll A
    ui::RichEdit* RichEdit4 = nullptr; // roll B
    ui::RichEdit* RichEdit7 = nullptr; // roll C
    ui::RadioButton* RadioButton1 = nullptr;
    ui::RadioButton* RadioButton2 = nullptr;
    ui::RadioButton* RadioButton3 = nullptr;
    ui::Label* Label4 = nullptr; // the selected roll's letter
    ui::ColorDialog ColorDialog1; // the selected roll's background
    ui::ColorDialog ColorDialog2; // the other rolls' background
    // While shown: the selected roll's box takes the focus and ColorDialog1's
    // colour, its letter goes into Label4, the other boxes take ColorDialog2's.
    void SelectSlideRoll();
};

} // namespace mirelo::input
