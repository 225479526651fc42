// The input edition's tool-window ports take whatever arrives: telop,
// slide, ruby, correction and liaison. Today they look at the sender and
// pass the datagram on to a display edition on this PC; the windows that
// show them extend this target as they come. One input edition, started
// once, gets every input as a datagram. The first byte picks the port
// (bits 0-2), the sender (bits 3-4: the partner, a host that is no member,
// this PC, another member) and the switches (bit 5: the copy to a display
// edition on this PC, bit 6: the cipher). No crash; the program sends
// nothing but the one copy to this PC, never back to this PC's own copy,
// and the explanation page keeps within its bound.
#include "platform/app/explanation_log.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_tool_ports";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kPartner = "192.168.1.99";
constexpr const char* kMember = "192.168.1.98";
constexpr const char* kStranger = "192.168.1.50";
constexpr const char* kThisPc = "127.0.0.1";
// Telop, slide, ruby, correction, liaison.
constexpr int kPorts[] = {6731, 6733, 6736, 6739, 6727};
constexpr int kLiaisonPort = 6727;
// The most a copy to this PC may hold: what the port itself takes.
constexpr std::size_t kMostCopied = 2048;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    // Index by the sender bits.
    std::unique_ptr<net::PortBinding> senders[4];

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false); // notices would pile up
        setMembers({{kPartner, true}, {kMember, true}});
        w.MemberTable.makePartner(0);
        w.LanStation.setPassPhrase("phrase");
        senders[0] = peer("P", kPartner);
        senders[1] = peer("S", kStranger);
        std::string error;
        senders[2] = host.network->bindAny(&error); // sends to 127.0.0.1: this PC
        if (!senders[2])
            fail("no socket on this PC");
        senders[3] = peer("M", kMember);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x20") + "telop text",
        std::string("\x21") + "slide page 1",
        std::string("\x22") + "`r" + "ruby" + "`s",
        std::string("\x23") + "correction",
        std::string("\x24") + "liaison",
        std::string("\x30") + "from this PC",
        std::string("\x68") + "enciphered from a stranger",
        std::string("\x39") + std::string(1023, '\x82'),
        std::string("\x21") + std::string(2047, 'a'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 2)
        return 0; // a switch byte and a datagram that is never empty
    const unsigned char first = data[0];
    const int port = kPorts[(first & 7) % 5];
    const int from = (first >> 3) & 3;
    const bool copyOn = (first & 0x20) != 0;
    w.CheckBox60->setChecked(copyOn);
    w.CheckBox42->setChecked((first & 0x40) != 0);
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    world_.senders[from]->sendTo(from == 2 ? kThisPc : kOwn, port, bytes, nullptr);
    world_.lan.clock.runUntilIdle();

    // The first record is the input itself; the rest is the program's.
    const std::vector<net::SentRecord>& sent = world_.lan.lan.sent();
    int copies = 0;
    for (std::size_t k = 1; k < sent.size(); ++k) {
        const net::SentRecord& r = sent[k];
        if (r.toAddress != kThisPc)
            fail("a tool-window port sent to the LAN");
        if (r.bytes.empty() || r.bytes.size() > kMostCopied)
            fail("a copy to this PC is empty or longer than the port takes");
        ++copies;
    }
    if (copies > 1)
        fail("one datagram was copied to this PC more than once");
    if (copies == 1 && (!copyOn || from == 2 || port == kLiaisonPort))
        fail("a copy went to this PC that should not have");
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    if (w.RichEdit3->lineCount() > app::ExplanationLog::kMaxLines + 1)
        fail("the explanation page outgrew its bound");
    return 0;
}
