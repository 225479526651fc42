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
#include "platform/text/cp932.h"

#include <optional>

namespace mirelo::display {

using text::sj;

namespace {

// The first caption line after a slide page gives the screen back to live
// captions, with the look saved before the slide page took it.
void switchBackToRealTime(Tvesk2e& w)
{
    w.RealTimeDisplay = true;
    // The look kept in memory while the switch file still holds it; else
    // the file as it is now (one put there since, or an older one when its
    // write failed). A file that is missing, unreadable or too large counts
    // as missing: the current settings stay, and the line is still shown.
    const bool loaded = w.liveLook.load();
    if (loaded) {
        if (w.CheckBox47->Checked()) {
            w.ApplyDisplaySubsetFromMemo();
            if (w.CheckBox67->Checked())
                w.AutoAdjustDisplayMetrics();
        } else {
            w.ApplySettingsFromMemo();
            if (w.CheckBox67->Checked())
                w.AutoAdjustDisplayMetrics();
            w.RedrawScreen1();
            w.RedrawScreen2();
        }
    }
    // Blank rows push the old lines off the screen, none of them scrolls
    // again, and the screen is cleared at once.
    w.Screen.blank();
}

} // namespace

void Tvesk2e::SendTextToMembers(const Bytes& line) { LanStation.sendCaptionLine(line, InputStartTime); }

void MainStationView::captionLine(const std::string& fromAddress, const std::string& received)
{
    Tvesk2e& w = w_;
    Bytes text = received;
    if (w.CheckBox24->Checked())
        text = stripTimePrefix(text);
    if (TForm7* recorder = w.program().runningKaraokeRecorder())
        recorder->AppendRecordLine("[" + fromAddress + "]", text);
    if (!w.RealTimeDisplay)
        switchBackToRealTime(w);
    w.ShowReceivedText(text);
}

} // namespace mirelo::display
