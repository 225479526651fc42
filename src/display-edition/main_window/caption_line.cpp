// Caption lines on the text port: sending a committed line to the members
// (or to the whole channel) and taking the lines of the others into the
// display buffer.
#include "suite/lan/comm_cipher.h"
#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/program.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "platform/text/cp932.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kSlideSwitchFile = "リアル・スライド切替.dp9";

// "00:00:00:000," in front of a line when the time-prefix switch is on.
constexpr std::size_t kTimePrefixBytes = 13;

// The receiver's strip of the time prefix. The prefix is single-byte, so a
// line that carries one loses exactly its 13 bytes. A line without one (its
// sender's switch is off) still loses its head, as the switch says, but
// never half of a character: when the 13th byte is the first byte of a
// double-byte character, that whole character goes too, so what is left is
// whole characters. "13 characters" therefore means 13 bytes, rounded up to
// the next character boundary.
Bytes stripTimePrefix(const Bytes& text)
{
    if (text.size() <= kTimePrefixBytes)
        return {};
    std::size_t cut = kTimePrefixBytes;
    if (text::isTrailByteAt(text, cut))
        ++cut;
    return text.substr(cut);
}

// The first caption line after a slide page gives the screen back to live
// captions, with the look saved before the slide page took it.
void switchBackToRealTime(Tvesk2e& w)
{
    w.RealTimeDisplay = true;
    const std::filesystem::path file = w.programFile(sj(kSlideSwitchFile));
    std::error_code ec;
    bool loaded = false;
    if (std::filesystem::is_regular_file(file, ec)) {
        w.SettingsMemo->clear();
        try {
            w.SettingsMemo->loadFromFile(file.string());
            loaded = true;
        } catch (const ui::FileError&) {
            // Unreadable counts as missing: the current settings stay, and
            // the line is still shown.
            w.SettingsMemo->clear();
        }
    }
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

Bytes Tvesk2e::FormatTimeStamp(const Bytes& hmsms) const
{
    static constexpr std::size_t kWidths[4] = {2, 2, 2, 3};
    const std::vector<Bytes> fields = text::splitFields(hmsms, ':');
    Bytes out;
    for (std::size_t i = 0; i < 4; ++i) {
        Bytes f = i < fields.size() ? fields[i] : Bytes();
        if (f.size() < kWidths[i])
            f.insert(0, kWidths[i] - f.size(), '0');
        if (i > 0)
            out += ':';
        out += f;
    }
    return out;
}

void Tvesk2e::SendTextToMembers(const Bytes& line)
{
    Bytes l = line;
    if (CheckBox24->Checked()) {
        const int t = InputStartTime;
        const Bytes raw = text::intToStr(t / 3600000) + ":" + text::intToStr(t / 60000 % 60) + ":" +
                          text::intToStr(t / 1000 % 60) + ":" + text::intToStr(t % 1000);
        l = FormatTimeStamp(raw) + "," + l;
    }
    // The liaison window enciphers its copy itself.
    if (CheckBox18->Checked() && program_.toolWindowsCreated())
        program_.liaisonWindow().BroadcastLiaisonMessage(l);
    const Bytes enciphered = EncryptIfEnabled(l);
    if (CheckBox73->Checked()) {
        BroadcastTextToChannel(enciphered);
        return;
    }
    for (MemberSlot& s : MemberTable) {
        if (!s.member->Checked())
            continue;
        NMUDP1->setRemoteHost(s.address->Text());
        NMUDP1->SendBuffer(enciphered);
    }
}

void Tvesk2e::BroadcastTextToChannel(const Bytes& enciphered)
{
    if (CheckIpAddress(Edit35->Text()) != 0) {
        warn(sj("自分のＩＰアドレスが間違っています。"));
        return;
    }
    const std::string broadcast = classfulBroadcast(Edit35->Text());
    if (broadcast.empty())
        return;
    NMUDP1->setRemoteHost(broadcast);
    NMUDP1->SendBuffer(enciphered);
}

void Tvesk2e::NMUDP1DataReceived(int byteCount, const std::string& fromAddress, int)
{
    if (!CheckBox22->Checked())
        return;
    const PortSpec& spec = portSpec(PortRole::Text);
    const std::optional<Bytes> received = net::readLimited(*NMUDP1, byteCount, spec.dropAt, spec.readSize);
    if (!received)
        return;
    if (CheckBox73->Checked() && IsUnicastAddress(fromAddress) == 0)
        return;
    Bytes text = *received;
    if (CheckBox42->Checked())
        text = DecryptCommText(text, text.size());
    text = SanitizeReceivedText(text);
    if (CheckBox24->Checked())
        text = stripTimePrefix(text);
    if (program_.toolWindowsCreated()) {
        TForm7& recorder = program_.karaokeRemoteWindow();
        if (recorder.CheckBox1->Checked())
            recorder.AppendRecordLine("[" + fromAddress + "]", text);
    }
    if (!RealTimeDisplay)
        switchBackToRealTime(*this);
    ShowReceivedText(text);
}

} // namespace mirelo::display
