#pragma once
// LiaisonWindow: short messages between the operators of a team, apart
// from the captions; received ones flash both panes for two seconds.

#include "display-edition/tool_windows/tool_window.h"
#include "suite/lan/forms/liaison_panes.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"

#include <memory>

namespace mirelo::display {

class TForm6 final : public ToolWindow { // LiaisonWindow
public:
    TForm6(ui::Application& app, Services& s, Tvesk2e& main);
    // A text for the wire (already enciphered by the caller while the
    // cipher is on) to every liaison window of the channel: the classful
    // broadcast of the own address.
    void BroadcastLiaisonMessage(const std::string& wireText);
    // Both boxes in one background colour.
    void setBoxesColour(ui::Color c);
    // Enter in the input pane sends its text, headed by the sender's name.
    void RichEdit1KeyPress(char& key);
    void NMUDP1DataReceived(const std::string& text, const std::string& fromAddress);
    void Timer1Timer();
    void Button1Click();
    void CheckBox1Click();
    void FormCreate();

    net::UdpSocket* NMUDP1 = nullptr; // liaison port
    ui::Edit* Edit71 = nullptr;             // hidden: the broadcast address last used
    ui::Panel* Panel2 = nullptr;       // the top bar
    ui::CheckBox* CheckBox1 = nullptr; // "全員送信"
    ui::Button* Button1 = nullptr;     // "保存"
    // The log of messages above the input part; both boxes share font and
    // background.
    ui::RichEdit* RichEdit2 = nullptr; // the history
    ui::Panel* Panel1 = nullptr;       // the input part
    ui::Splitter* Splitter1 = nullptr; // green, above the input part: its height
    ui::RichEdit* RichEdit1 = nullptr; // the message box, at most 254 bytes
    ui::ColorDialog ColorDialog1;      // the background shown on receipt, red at first
    ui::ColorDialog ColorDialog2;      // the normal background, white at first
    ui::FontDialog FontDialog1;        // the font both boxes take
    // The receipt colour's end: armed at 2000 ms, it gives both boxes the
    // normal background again and stops; it first runs a second after
    // creation.
    ui::Timer* Timer1 = nullptr;

private:
    // The history, the flash and the delivery, as every liaison window has
    // them; made with the controls.
    std::unique_ptr<lan::forms::LiaisonPanes> panes_;
};

} // namespace mirelo::display
