// Caption lines on the text port: a committed line goes out through the
// station (to the members or the whole channel, with the liaison copy), and
// the lines of the others that pass the station's gates come into the
// display buffer.
#include "suite/lan/comm_cipher.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/text_line.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"

namespace mirelo::display {

void Tvesk2e::SendTextToMembers(const Bytes& line) { LanStation.sendCaptionLine(line, InputStartTime); }

void MainStationView::captionLine(const std::string& fromAddress, const std::string& received)
{
    Tvesk2e& w = w_;
    Bytes text = received;
    if (w.CheckBox24->Checked())
        text = stripTimePrefix(text);
    if (TForm7* recorder = w.program().runningKaraokeRecorder())
        recorder->AppendRecordLine("[" + fromAddress + "]", text);
    // The first line after a slide page gives the screen back to live
    // captions, with the look saved before the slide page took it.
    w.lookSwitch.captionLineComes();
    w.ShowReceivedText(text);
}

} // namespace mirelo::display
