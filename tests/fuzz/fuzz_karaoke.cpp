// The two karaoke ports: cues from the partner (now and then from another
// host) to one display edition's karaoke remote, with its line karaoke and
// character karaoke receiving, showing and the cipher chosen by the first
// byte. No crash, no hang; the sliders stay in their range, the karaoke
// line near the screen, and a cue from another host changes nothing.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/karaoke_remote_window.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kKaraokePort = 6728;
constexpr int kCharKaraokePort = 6716;

// The sender is made the partner on both the member table and NMUDP2 before any cue goes out, and
// twelve shown lines give the karaoke line text to move over. The clock then runs ten seconds on,
// so the setup's own timers lie behind the first input.
struct World : testing::FuzzDisplay {
    std::unique_ptr<net::PortBinding> stranger;
    World() : FuzzDisplay("fuzz_karaoke")
    {
        display.w().MemberTable.HasPartner = true;
        display.w().NMUDP2->setRemoteHost(kSenderAddress);
        std::string error;
        // A host in the display's own subnet but with an address other than the partner's, so only
        // the sender check can tell its cues apart.
        stranger = lan.lan.addHost("Y", {"192.168.1.98/24"}).bindAny(&error);
        for (int i = 0; i < 12; ++i)
            display.w().ShowReceivedText(text::sj("■■■■■■■■"));
        lan.clock.advance(10000);
    }
    display::TForm7& remote() { return display.program->karaokeRemoteWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using testing::lengthFramed;
    // The first argument is the switch byte: \x03 clears CheckBox60 and CheckBox4, \x08 sets
    // CheckBox42, \x10 sends from the stranger.
    return {
        lengthFramed('\x00', {"50", "100", "$next$", "$befor$", "0", "-3", "150"}),
        lengthFramed('\x03', {"abc", "", "2147483648", "-2147483648", std::string(255, '9'), std::string(256, '1')}),
        lengthFramed('\x05', {"$next$", "$next$", "$next$", "$befor$", "$befor$", "$befor$", "$befor$"}),
        lengthFramed('\x08', {"QUJD", "JG5leHQk", "===="}),
        lengthFramed('\x10', {"50", "$next$"}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    display::Tvesk2e& main = w.display.w();
    display::TForm7& r = w.remote();
    const bool stranger = (first & 0x10) != 0;
    // Bits 0 to 2 switch off when set, so a zero byte leaves all three boxes on. CheckBox58 also
    // needs CheckBox60.
    r.CheckBox60->setChecked((first & 1) == 0);
    r.CheckBox4->setChecked((first & 2) == 0);
    r.CheckBox58->setChecked((first & 4) == 0 && r.CheckBox60->Checked());
    // The top three bits give 0 to 49 in steps of seven: 0xE0 >> 5 is 7, which sets 49.
    r.Edit7->setText(text::intToStr(static_cast<int>(first >> 5) * 7));
    main.CheckBox42->setChecked((first & 8) != 0);
    // Taken after the switches and before the first cue, since the line and sliders may still
    // stand where an earlier input left them.
    const int lineBefore = main.karaokeLine();
    const int line1 = r.TrackBar1->Position(), line2 = r.TrackBar2->Position();
    for (const std::string& d : testing::lengthFramedDatagrams(data, size, 300)) {
        // The length's parity picks the port, so one input can mix both: "50" goes to 6728, "100"
        // to 6716.
        const int port = (d.size() & 1) ? kCharKaraokePort : kKaraokePort;
        if (stranger)
            w.stranger->sendTo(testing::FuzzDisplay::kDisplayAddress, port, d, nullptr);
        else
            w.send(port, d);
    }
    w.lan.clock.runUntilIdle();
    for (const ui::TrackBar* t : {r.TrackBar1, r.TrackBar2})
        if (t->Position() < 0 || t->Position() > 100)
            w.fail("a slider left its range");
    const caption::ScrollState& s = main.Screen.scroll();
    if (main.karaokeLine() > std::max(lineBefore, s.ShownLine + 1) || main.karaokeLine() < std::min(lineBefore, s.ShownLine - s.DisplayRows - 1))
        w.fail("the karaoke line left the screen");
    if (stranger && (main.karaokeLine() != lineBefore || r.TrackBar1->Position() != line1 ||
                     r.TrackBar2->Position() != line2))
        w.fail("a cue from another host acted");
    // The input's own cues went to these same ports, so only records from the display's address
    // count.
    for (const net::SentRecord& sent : w.lan.lan.sent())
        if (sent.toPort == kKaraokePort || sent.toPort == kCharKaraokePort)
            if (sent.fromAddress == testing::FuzzDisplay::kDisplayAddress)
                w.fail("a receiver sent a cue");
    w.clearNowAndThen();
    w.forget();
    return 0;
}
