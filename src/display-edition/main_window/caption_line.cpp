// Caption lines on the text port: sending a committed line to the members
// (or to the whole channel) and taking the lines of the others into the
// display buffer.
#include "suite/lan/comm_cipher.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/text_line.h"
#include "display-edition/main_window/main_window.h"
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
    const bool loaded = w.RestoreKeptLiveLook() || w.LoadSettingsFile(w.programFile(sj(kSlideSwitchFile)), sys::FollowLinks::No);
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
    w.BlankCaptionScreen();
}

} // namespace

void Tvesk2e::SendTextToMembers(const Bytes& line)
{
    const Bytes l = CheckBox24->Checked() ? timePrefix(InputStartTime) + line : line;
    // The liaison window enciphers its copy itself.
    if (CheckBox18->Checked() && program_.toolWindowsCreated())
        program_.liaisonWindow().BroadcastLiaisonMessage(l);
    const Bytes enciphered = EncryptIfEnabled(l);
    if (CheckBox73->Checked()) {
        BroadcastTextToChannel(enciphered);
        return;
    }
    sendToMembers(*NMUDP1, enciphered);
}

void Tvesk2e::BroadcastTextToChannel(const Bytes& enciphered) { broadcastToChannel(*NMUDP1, enciphered); }

void Tvesk2e::broadcastToChannel(net::UdpSocket& socket, const Bytes& datagram)
{
    if (CheckIpAddress(Edit35->Text()) != 0) {
        warn(sj("自分のＩＰアドレスが間違っています。"));
        return;
    }
    // Nothing for a loopback own address.
    const std::string broadcast = classfulBroadcast(Edit35->Text());
    if (broadcast.empty())
        return;
    socket.setRemoteHost(broadcast);
    socket.SendBuffer(datagram);
}

void Tvesk2e::NMUDP1DataReceived(int byteCount, const std::string& fromAddress, int)
{
    if (!CheckBox22->Checked())
        return;
    const std::optional<Bytes> received = readDeciphered(*NMUDP1, PortRole::Text, byteCount);
    if (!received)
        return;
    if (CheckBox73->Checked() && IsUnicastAddress(fromAddress) == 0)
        return;
    Bytes text = *received;
    text = SanitizeReceivedText(text);
    if (CheckBox24->Checked())
        text = stripTimePrefix(text);
    if (TForm7* recorder = program_.runningKaraokeRecorder())
        recorder->AppendRecordLine("[" + fromAddress + "]", text);
    if (!RealTimeDisplay)
        switchBackToRealTime(*this);
    ShowReceivedText(text);
}

} // namespace mirelo::display
