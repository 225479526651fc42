// The rewrite receiver takes whatever arrives on the LAN: one display
// edition gets every input as a rewrite datagram from another host (its
// member), in plain text or enciphered with the display's own pass phrase,
// under switches chosen by the first byte, followed by a marker now and then
// and by an own "送" now and then. No crash, the collected block stays
// bounded, a shown block leaves the screen at rest with its row count as it
// was, and the display box's length cache stays the truth.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include "suite/lan/comm_cipher.h"
#include "suite/lan/rewrites.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_rewrite")
    {
        display::Tvesk2e& w = display.w();
        w.CheckBox6->setChecked(true);
        w.MemberSlots[0].address->setText(kSenderAddress);
        w.MemberSlots[0].member->setChecked(true);
        lan.lan.clearSent();
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

// The first byte: bit 0 the cipher switch, bit 1 the recorder, bit 2 the
// word-processor screen, bit 3 the frameless side (Image2Mode), bits 4 and
// 5 a marker afterwards (none, end, page end, reset), bit 6 an own "送"
// afterwards, bit 7 the datagram enciphered by the sender. The rest is the
// datagram.
std::vector<std::string> mireloFuzzSeeds()
{
    const std::string end = text::sj("＜エラー＞行数違い！");
    return {
        "\x10" "one",
        "\x20" "two",
        "\x30" "three",
        "\x00" "`*",
        "\x00" "`@",
        "\x00" + end,
        "\x81" + text::sj("字幕の修正"),
        "\x91" + text::sj("字幕の修正"),
        "\x01" "not base64 at all",
        "\x44" "$null$",
        "\x16" "\x82",
        "\x08" "`@",
        "\x00" + std::string(1023, 'a'),
        "\x80" + std::string(800, 'b'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    w.clearNowAndThen();
    if (size < 2)
        return 0; // switches and a datagram, which is never empty

    const unsigned char first = data[0];
    main.CheckBox42->setChecked((first & 0x01) != 0);
    main.program().karaokeRemoteWindow().CheckBox1->setChecked((first & 0x02) != 0);
    if ((first & 0x04) != 0)
        main.ShowWordProcessorScreen();
    else if (main.Screen.scroll().ScreenMode == 1)
        main.ShowSmoothScreen();
    main.Screen.scroll().Image2Mode = (first & 0x08) != 0;
    const int rows = main.Screen.scroll().DisplayRows;

    auto send = [&](const std::string& t) {
        std::string bytes = t;
        if ((first & 0x80) != 0) {
            const std::string phrase = main.Edit1->Text();
            bytes = lan::EncryptCommText(t, t.size(), phrase, lan::ComputeCommKeyOffset(phrase));
        }
        if (!bytes.empty())
            w.send(main.NMUDP3->LocalPort(), bytes);
        w.lan.clock.runUntilIdle();
    };
    send(testing::datagramOf(data, size));
    const int marker = (first >> 4) & 3;
    if (marker == 1)
        send(lan::rewriteEndMarker());
    else if (marker == 2)
        send(std::string(lan::kRewritePageEnd));
    else if (marker == 3)
        send(std::string(lan::kRewriteBlockReset));
    if (main.RewriteBatch->lineCount() > lan::kMostRewriteBatchLines)
        w.fail("the collected block grew past its bound");
    if (main.Screen.scroll().DisplayRows != rows)
        w.fail("a block left the row count changed");
    // A marker counts when it reaches the receiver as it was sent: enciphered
    // exactly while the cipher switch is on.
    const bool markerRead = ((first & 0x01) != 0) == ((first & 0x80) != 0);
    if (markerRead && (marker == 1 || marker == 2) && (main.Screen.scroll().LineCount != main.RichEdit2->lineCount() || main.Screen.scroll().ShownLine != main.Screen.scroll().LineCount))
        w.fail("a shown block did not leave the screen at the buffer's end");
    if ((first & 0x40) != 0) {
        w.lan.lan.clearSent();
        main.Button14Click();
        w.lan.clock.runUntilIdle();
        for (const net::SentRecord& r : w.lan.lan.sent())
            if (r.toPort == main.NMUDP3->LocalPort() && r.bytes.size() >= lan::kRewriteDropAt)
                w.fail("a rewrite was sent that its receiver drops");
    }
    main.Screen.scroll().Image2Mode = false;
    w.forget();

    const std::string text = main.RichEdit2->Text();
    if (text.size() > static_cast<std::size_t>(main.RichEdit2->MaxLength()))
        w.fail("the display box passed its limit");
    if (main.Screen.boxLength() != text.size())
        w.fail("the display box's length cache lost a change");
    return 0;
}
