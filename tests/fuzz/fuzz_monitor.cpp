// The monitor receivers take whatever arrives on the LAN, and the monitor
// senders whatever is in the input part: one display edition, with the
// sending host as its member in slot 1, gets every input as a monitor or
// member-monitor datagram (chosen by the first byte, deciphered when it is
// odd), or as the input part's text followed by a key release. No crash,
// the monitors never show more than a datagram can bring, and every key
// release feeds the member its own address first.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr const char* kOwnAddress = testing::FuzzDisplay::kDisplayAddress;
constexpr const char* kMemberAddress = testing::FuzzDisplay::kSenderAddress;
constexpr std::size_t kMostRead = 1023;

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_monitor")
    {
        display::Tvesk2e& w = display.w();
        w.MemberSlots[0].address->setText(kMemberAddress);
        w.MemberSlots[0].name->setText("X");
        w.MemberSlots[0].member->setChecked(true);
        w.NMUDP2->setRemoteHost(kMemberAddress);
        w.MemberTable.HasPartner = true;
        lan.lan.clearSent();
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "\x00" "192.168.1.99,text,with,commas",
        "\x02" "$clear$",
        "\x02" "$set$,801,2",
        "\x01" "xVLR2VRZV1bU1vRUcVvS8Q==",
        "\x04" "\x81\x9C\x8F\xC1\x8B\x8E\x81\x9C",
        "\x40" "\r\nsecond",
        "\x48" "\x82\xA0",
        std::string(1024, 'a'),
        std::string(1023, '\x82'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    display::TForm2& monitor = main.program().eightPersonMonitorWindow();
    if (size == 0)
        return 0; // a datagram is never empty

    const unsigned char first = data[0];
    const bool cipher = (first & 1) != 0;
    main.CheckBox42->setChecked(cipher);
    main.CheckBox55->setChecked((first & 8) != 0);
    main.CheckBox56->setChecked((first & 0x10) != 0);
    monitor.CheckBox1->setChecked((first & 0x20) != 0);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if ((first & 0x40) != 0) {
        // The input part's text and a key release.
        main.RichEdit1->setText(bytes.substr(1));
        main.RichEdit1KeyUp(first & 0x1F);
        w.lan.clock.runUntilIdle();
        bool fed = false;
        for (const net::SentRecord& r : w.lan.lan.sent()) {
            if (r.toPort != main.NMUDP7->LocalPort())
                continue;
            fed = true;
            if (!cipher && r.bytes.compare(0, 13, std::string(kOwnAddress) + ",") != 0)
                w.fail("a member-monitor text without the own address in front");
        }
        if (!fed)
            w.fail("a key release did not feed the member");
    } else {
        net::UdpSocket& port = (first & 2) != 0 ? *main.NMUDP2 : *main.NMUDP7;
        w.send(port.LocalPort(), bytes);
        w.lan.clock.runUntilIdle();
    }
    w.forget();

    if (main.RichEdit27->Text().size() > kMostRead)
        w.fail("the monitor part shows more than a datagram holds");
    for (ui::Edit* cell : monitor.textCells)
        if (cell->Text().size() > kMostRead)
            w.fail("a monitor row shows more than a datagram holds");
    return 0;
}
