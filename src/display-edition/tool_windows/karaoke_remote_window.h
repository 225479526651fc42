#pragma once
// KaraokeRemoteWindow.

#include "suite/caption/display_buffer.h"
#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/up_down.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/track_bar.h"

namespace mirelo::display {

class TForm7 final : public ToolWindow { // KaraokeRemoteWindow
public:
    TForm7(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // karaoke port
    net::UdpSocket* NMUDP2 = nullptr; // character karaoke port
    ui::CheckBox* CheckBox1 = nullptr;      // "記録する": the recorder
    ui::RichEdit* RichEdit1 = nullptr;      // the recorder's list
    // The two kinds of karaoke, a page each, their options on a panel at
    // the page's top.
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "カラオケ": the line colouring
    ui::TabSheet* TabSheet2 = nullptr; // "文字ｶﾗｵｹ": the character karaoke
    // Line colouring (page "カラオケ").
    ui::Panel* Panel2 = nullptr;        // the upper panel
    ui::CheckBox* CheckBox58 = nullptr; // "自分に表示"
    ui::CheckBox* CheckBox59 = nullptr; // "ﾊﾟｰﾄﾅｰに送信"
    ui::CheckBox* CheckBox60 = nullptr; // "受信する"
    ui::Edit* Edit2 = nullptr;          // step of the arrow keys, "4"
    ui::Edit* Edit3 = nullptr;          // step of Shift with the arrow keys, "10"
    // The share of the karaoke line's width the colouring covers, 0 to 100.
    ui::TrackBar* TrackBar1 = nullptr;
    ui::ColorDialog ColorDialog1;       // the colouring colour
    // Character karaoke (page "文字ｶﾗｵｹ"): while "自分に表示" is on the
    // tagged rows above and on the karaoke line are recoloured, that line
    // up to the count of characters in Edit6.
    ui::Panel* Panel4 = nullptr;            // the character-karaoke panel
    ui::CheckBox* CheckBox2 = nullptr;      // "自分に表示"
    ui::CheckBox* CheckBox3 = nullptr;      // "ﾊﾟｰﾄﾅｰに送信"
    ui::CheckBox* CheckBox4 = nullptr;      // "受信する"
    ui::Edit* Edit4 = nullptr;              // key step, "1"
    ui::Edit* Edit5 = nullptr;              // Shift step, "2"
    ui::Edit* Edit7 = nullptr;              // right-hand column, "20"
    ui::UpDown* UpDown4 = nullptr;          // beside Edit4
    ui::UpDown* UpDown5 = nullptr;          // beside Edit5
    ui::UpDown* UpDown6 = nullptr;          // beside Edit7
    ui::Edit* Edit6 = nullptr;              // characters of the karaoke line coloured
    ui::ColorDialog ColorDialog2;           // the recolouring colour
    // Edit6's last good count: the rows read it every frame, and a text that
    // is no number is reported once, when it is typed.
    int CharacterCount = 0;
    // A record line: the time now as "h:m:s:ms" without leading zeros, ",",
    // the mark ("[自分]" or "[address]"), ",", the text. A line that would
    // take the list beyond its MaxLength is not added.
    void AppendRecordLine(const std::string& mark, const std::string& text);

private:
    // The list's length along the record lines, so that recording a line
    // never copies the whole list to learn it.
    caption::TextLength recordLength_;
};

} // namespace mirelo::display
