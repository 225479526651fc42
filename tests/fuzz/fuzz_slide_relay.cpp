// The input edition's slide port relays what its members send on to a
// display edition on this PC. One input edition, started once, gets each
// input as a sequence of slide datagrams; the first byte picks the sender
// (bits 0-1: a checked member, an unchecked one, a host that is no member,
// this PC) and the switches (bit 2: the copy to this PC, bit 3: the
// cipher). No crash; every relayed datagram goes to 127.0.0.1:7933 alone,
// is never empty and never longer than the port reads, one at most for
// each datagram received, and none while the copy is off, from a host that
// is no member, or from this PC while the copy is on.
#include "fuzz_application.h"
#include "fuzz_display.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_slide_relay";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kThisPc = "127.0.0.1";
constexpr int kSlidePort = 6733;
constexpr int kRelayPort = 7933;
constexpr std::size_t kMostRelayed = 2047;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> senders[4];

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        w.CheckBox6->setChecked(true);
        setMembers({{"192.168.1.99", true}, {"192.168.1.98", false}});
        w.LanStation.setPassPhrase("phrase");
        senders[0] = peer("M", "192.168.1.99");
        senders[1] = peer("U", "192.168.1.98");
        senders[2] = peer("S", "192.168.1.50");
        std::string error;
        senders[3] = host.network->bindAny(&error);
        if (!senders[3])
            fail("no socket on this PC");
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        lengthFramed('\x04', {sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"), ",,20,,,c,c,,,,", "\x81\x40", "$set$"}),
        lengthFramed('\x0C', {"xVLR2VRZV1bU1vRUcVvS8Q==", "$set$", "not base64 !"}),
        lengthFramed('\x05', {"-from an unchecked member", "$set$"}),
        lengthFramed('\x06', {"-from a stranger"}),
        lengthFramed('\x07', {"-from this PC"}),
        lengthFramed('\x03', {"-the copy off"}),
        lengthFramed('\x04', {"-" + std::string(2046, 'T'), std::string(2048, 'r'), std::string("\0z", 2)}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    const int from = first & 3;
    const bool copyOn = (first & 4) != 0;
    w.CheckBox60->setChecked(copyOn);
    w.CheckBox42->setChecked((first & 8) != 0);
    world_.lan.clock.runUntilIdle();

    for (const std::string& d : lengthFramedDatagrams(data, size, 2100)) {
        world_.lan.lan.clearSent();
        world_.senders[from]->sendTo(from == 3 ? kThisPc : kOwn, kSlidePort, d, nullptr);
        world_.lan.clock.runUntilIdle();
        const std::vector<net::SentRecord>& sent = world_.lan.lan.sent();
        int relayed = 0;
        // The first record is the input itself; the rest is the program's.
        for (std::size_t k = 1; k < sent.size(); ++k) {
            const net::SentRecord& r = sent[k];
            if (r.toAddress != kThisPc || r.toPort != kRelayPort)
                fail("the relay sent somewhere else than the display edition here");
            if (r.bytes.empty())
                fail("an empty datagram was relayed");
            if (r.bytes.size() > kMostRelayed * 2)
                fail("a relayed datagram is longer than its enciphered bound");
            ++relayed;
        }
        if (relayed > 1)
            fail("one datagram was relayed more than once");
        if (relayed == 1 && (!copyOn || from == 2 || from == 3))
            fail("a datagram was relayed that should not have been");
        if (relayed == 1 && d.size() >= 2048)
            fail("a datagram of 2048 bytes or more was relayed");
    }
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();
    return 0;
}
