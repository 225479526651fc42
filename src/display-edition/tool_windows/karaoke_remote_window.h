#pragma once
// KaraokeRemoteWindow.

#include "suite/caption/display_buffer.h"
#include "display-edition/tool_windows/tool_window.h"

namespace mirelo::display {

class TForm7 final : public ToolWindow { // KaraokeRemoteWindow
public:
    TForm7(ui::Application& app, Services& s, Tvesk2e& main);
    std::unique_ptr<net::UdpSocket> NMUDP1; // karaoke port
    std::unique_ptr<net::UdpSocket> NMUDP2; // character karaoke port
    ui::CheckBox* CheckBox1 = nullptr;      // "記録する": the recorder
    ui::RichEdit* RichEdit1 = nullptr;      // the recorder's list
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
