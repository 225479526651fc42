// The older generation's eighteen sockets take whatever a host sends while
// the user changes the channel and the input group between the datagrams:
// one mirelo-corin, started once and past its start-up. The first byte
// picks the port (mod 18) and whether it is the current channel's or the
// first's; the second byte, when its top bit is set, picks a channel (its
// low nibble) or a group (bits 4-6). No crash; every socket always on the
// current channel's port; a bounded number of sends per datagram.

#include "fuzz_application.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"
#include "suite/lan/port_plan.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "fuzz_lan_peers.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_older_channel";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kSender = "192.168.1.21";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World {
    Lan lan;
    FakeHost host{lan, "A", {std::string(kOwn) + "/24"}};
    FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    std::unique_ptr<net::PortBinding> sender;

    World()
    {
        program = std::make_unique<older::OlderGenerationProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()},
            older::kCorinBuild);
        if (!program->start())
            fail("the program did not start");
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        std::string error;
        sender = lan.lan.addHost("X", {std::string(kSender) + "/24"}).bindAny(&error);
        if (!sender)
            fail("no sending host");
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x07\x00", 2) + kSender + ",B,Req,1",
        std::string("\x03\x82") + kSender + ",192.168.1.10,C,Ans",
        std::string("\x04\xc0") + kSender + ",192.168.1.10,B,Req-Partner,Req",
        std::string("\x09\x85") + kSender + ",B,\x97\xa3\x92\x45",
        std::string("\x8d\x00") + std::string(2000, 'x'),
        std::string("\x0e\x8b") + std::string(300, ','),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w_ = world();
    older::Tvesk2e& w = w_.program->mainWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    const unsigned char second = data[1];
    if (second & 0x80u) {
        if (second & 0x40u)
            w.GroupRadios[static_cast<std::size_t>((second >> 4) & 3u)]->Click();
        else
            w.ComboBox2->chooseItem((second & 0x0fu) % 12);
        w_.lan.clock.runUntilIdle();
    }
    w_.lan.lan.clearSent();

    const lan::PortSpec& spec = lan::kOlderPorts[first % lan::kOlderPorts.size()];
    const int channel = (first & 0x80u) ? 0 : w.LanStation.currentChannel();
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    w_.sender->sendTo(kOwn, spec.base + 100 * channel, bytes, nullptr);
    w_.lan.clock.runUntilIdle();
    if (w_.lan.lan.sent().size() > 3)
        fail("one datagram made too many sends");
    w_.lan.lan.clearSent();
    w_.services.dialogs.clear();

    for (const lan::PortSpec& p : lan::kOlderPorts) {
        const net::UdpSocket* s = w.LanStation.socket(p.role);
        if (!s)
            fail("a socket went");
        if (s->LocalPort() != p.base + 100 * w.LanStation.currentChannel())
            fail("a socket off the channel");
    }
    return 0;
}
