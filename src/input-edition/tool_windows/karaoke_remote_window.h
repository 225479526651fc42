#pragma once
// The karaoke send remote (role KaraokeRemoteWindow): the input edition
// colours nothing itself; its slider drives the karaoke or the character
// karaoke of the partner's display edition, cue by cue, on the one socket
// whose port follows the mode, and six buttons switch the partner's
// colourings and their colours by remote settings.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <optional>
#include <string>
#include <vector>

namespace mirelo::input {

class TFmojikara final : public ToolWindow {
public:
    TFmojikara(ui::Application& app, Services& services, Tvesk2e& main);

    // The role the socket serves for the mode switches: the karaoke port
    // while "ｶﾗｵｹに送信" is ticked, the character karaoke port while
    // "文字ｶﾗに送信" is (at most one of them is); none with neither.
    std::optional<PortRole> ModeRole() const;

    // ---- cues
    // One cue to the partner and the copy to the display edition here.
    void SendKaraokeCue(const Bytes& text);
    void SendNextLineCue();
    void SendPreviousLineCue();
    void StepKaraokeNext();
    void StepKaraokePrevious();
    void TrackBar1Change();
    void TrackBar1KeyDown(int& key, ui::ShiftState shift);

    // ---- modes and the remote settings
    void CheckBox59Click();
    void CheckBox1Click();
    void Button3Click(); // character karaoke's colour
    void Button1Click(); // karaoke's colour
    void Button2Click(); // character karaoke on
    void Button4Click(); // character karaoke off
    void Button5Click(); // karaoke on
    void Button6Click(); // karaoke off

    // ---- the steps, the maximum and the help page
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown4Click();
    void Button7Click();
    // The socket's datagrams are not read: the remote only sends.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);

    // Made on the karaoke port; the mode switches and the channel move it,
    // and with neither mode ticked it stays where it is.
    net::UdpSocket* NMUDP1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "リモコン"
    ui::TabSheet* TabSheet2 = nullptr; // "説明"
    ui::Panel* Panel1 = nullptr;       // the upper panel
    ui::Splitter* Splitter1 = nullptr;
    ui::TrackBar* TrackBar1 = nullptr; // position along the line, 0..100
    ui::Edit* Edit2 = nullptr;         // step of an arrow key
    ui::UpDown* UpDown1 = nullptr;
    ui::Edit* Edit3 = nullptr;         // step of Shift + arrow
    ui::UpDown* UpDown2 = nullptr;
    ui::GroupBox* GroupBox2 = nullptr; // "桁数"
    ui::Edit* Edit4 = nullptr;         // columns of a whole line
    ui::UpDown* UpDown4 = nullptr;
    ui::Edit* Edit5 = nullptr;         // the column reached
    ui::CheckBox* CheckBox59 = nullptr; // "文字ｶﾗに送信"
    ui::CheckBox* CheckBox1 = nullptr;  // "ｶﾗｵｹに送信"
    ui::Button* Button3 = nullptr;
    ui::Button* Button1 = nullptr;
    ui::Button* Button2 = nullptr;
    ui::Button* Button4 = nullptr;
    ui::Button* Button5 = nullptr;
    ui::Button* Button6 = nullptr;
    ui::Button* Button7 = nullptr; // "保存"
    ui::Memo* Memo1 = nullptr;     // the help text
    ui::ColorDialog ColorDialog1;  // the change colour of both colourings

private:
    void createRemotePage();
    void createHelpPage();
    // The step of an arrow key in slider positions.
    int arrowStep(bool shifted) const;
    void modeClicked(ui::CheckBox& box, ui::CheckBox& other, PortRole role);
    // The colour dialog, the mode turned on and the colour batch sent.
    void chooseColourAndSend(bool character);
    void sendBatch(const std::vector<std::string>& setLines);
    void warnWithoutPartner();
    void focusSlider();
};

} // namespace mirelo::input
