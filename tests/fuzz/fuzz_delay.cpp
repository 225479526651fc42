// The delay ports take whatever arrives on the LAN: one display edition
// gets every input as a probe, an echo or a delay report from another host,
// under switches chosen by the first byte (answering, measuring, the sender
// a checked member or not, the slot measured), with a probe tick now and
// then. No crash; an echo goes back only for a checked member's probe of a
// clock, unchanged and to its sender; the delay label shows a number or one
// of its texts; the monitor's name cells stay short.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include "suite/lan/delay_probe.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr const char* kOwnAddress = testing::FuzzDisplay::kDisplayAddress;
constexpr const char* kSenderAddress = testing::FuzzDisplay::kSenderAddress;

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_delay")
    {
        display::Tvesk2e& w = display.w();
        w.CheckBox6->setChecked(true);
        w.MemberSlots[0].address->setText(kSenderAddress);
        w.MemberSlots[0].name->setText("X");
        lan.lan.clearSent();
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

bool isDecimal(const std::string& t)
{
    if (t.empty())
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

// The first byte: bits 0 and 1 the port (probe, echo, report, report),
// bit 2 answering, bit 3 measuring, bit 4 the sender a checked member,
// bit 5 slot 1 measured, bit 6 a probe tick afterwards. The rest is the
// datagram.
std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "\x14" "12345",  "\x14" "59999", "\x14" "60000", "\x04" "12345", "\x14" "abc",
        "\x1d" "30",     "\x1d" "x",     "\x1e" "150",   "\x1e" "$C8",   "\x0e" "-2147483648",
        "\x7c" "0",      "\x68" "1",     std::string("\x14" "1\0" "2", 4),
        "\x14" + std::string(1023, '9'), "\x1e" + std::string(1024, '1'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    display::TForm2& monitor = main.program().eightPersonMonitorWindow();
    if (size < 2)
        return 0; // switches and a datagram, which is never empty

    const unsigned char first = data[0];
    main.CheckBox53->setChecked((first & 0x04) != 0);
    main.CheckBox54->setChecked((first & 0x08) != 0);
    main.MemberSlots[0].member->setChecked((first & 0x10) != 0);
    main.DelayTargets[0]->setChecked((first & 0x20) != 0);
    if ((first & 0x20) == 0)
        main.DelayTargets[1]->setChecked(true);
    const bool answering = main.CheckBox53->Checked();
    const bool member = main.MemberSlots[0].member->Checked();

    net::UdpSocket* ports[] = {main.chien_NMUDP1, main.chien_NMUDP2, main.chien_NMUDP3,
                               main.chien_NMUDP3};
    net::UdpSocket& port = *ports[first & 3];
    const std::string bytes = testing::datagramOf(data, size);
    w.send(port.LocalPort(), bytes);
    w.lan.clock.runUntilIdle();
    if ((first & 0x40) != 0)
        w.lan.clock.advance(lan::kDelayProbeIntervalMs);

    for (const net::SentRecord& r : w.lan.lan.sent()) {
        // What this display sent to an echo port (the input itself may
        // have gone to this display's own).
        if (r.toPort != main.chien_NMUDP2->LocalPort() || r.fromAddress != kOwnAddress)
            continue;
        const std::string read = bytes.substr(0, bytes.find('\0'));
        if ((first & 3) != 0 || !answering || !member)
            w.fail("an echo nobody should have had");
        if (r.toAddress != kSenderAddress || r.bytes != read || !lan::parseProbeClock(read))
            w.fail("an echo of something else than the member's clock");
    }
    const std::string label = main.Label175->Caption();
    if (!isDecimal(label) && label != "time out" && label != text::sj("計測対象がいない") &&
        label != text::sj("計測対象未指定") && label != text::sj("自分の遅延時間"))
        w.fail("the delay label shows something else than a delay");
    for (ui::Edit* cell : monitor.nameCells)
        if (cell->Text().size() > 32)
            w.fail("a name cell shows more than a name and a delay");
    w.forget();
    return 0;
}
