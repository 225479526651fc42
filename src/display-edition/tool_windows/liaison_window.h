#pragma once
// LiaisonWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"

namespace mirelo::display {

class TForm6 final : public ToolWindow { // LiaisonWindow
public:
    TForm6(ui::Application& app, Services& s, Tvesk2e& main);
    // A plain text to every liaison window of the channel (the classful
    // broadcast of the own address), enciphered while the cipher is on.
    void BroadcastLiaisonMessage(const std::string& text);
    // Both boxes in one background colour.
    void setBoxesColour(ui::Color c);
    net::UdpSocket* NMUDP1 = nullptr; // liaison port
    ui::Edit* Edit71 = nullptr;             // hidden: the broadcast address last used
    // The log of messages above the input part; both boxes share font and
    // background.
    ui::RichEdit* RichEdit2 = nullptr; // the log
    ui::Panel* Panel1 = nullptr;       // the input part
    ui::RichEdit* RichEdit1 = nullptr; // the message box, at most 254 bytes
    ui::ColorDialog ColorDialog1;      // the background shown on receipt, red at first
    ui::ColorDialog ColorDialog2;      // the normal background, white at first
    ui::FontDialog FontDialog1;        // the font both boxes take
    // The receipt colour's end: armed at 2000 ms, it gives both boxes the
    // normal background again and stops.
    ui::Timer* Timer1 = nullptr;
};

} // namespace mirelo::display
