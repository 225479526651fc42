// The older generation's membership receivers (search, answer, pairing and
// leave ports) take whatever a host on the channel sends: one mirelo-corin,
// started once, and three hosts that send. The first byte picks the port
// (bits 0-1), the sender (bits 2-3: two that become members, one stranger,
// or a stranger naming a member in field 1) and sometimes a user action
// first (bits 5-7: the search button, "お休み", "ＩＰアドレスを教える", a
// request or partner button, the two hold switches), so the table fills,
// pairs, freezes and empties again. No crash and no hang; at most one box a
// datagram; no two checked slots of one address made by a receiver; the
// own address only ever one of this PC's; nothing at all sent for a
// datagram whose field 1 names another host than its sender.

#include "fuzz_application.h"

#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "fuzz_lan_peers.h"

#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_older_membership";
constexpr const char* kOwn = "192.168.1.10";
constexpr int kPorts[4] = {6722, 6718, 6719, 6724};
const std::array<std::string, 3> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.40"};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World {
    Lan lan;
    FakeHost host{lan, "A", {std::string(kOwn) + "/24", "10.0.0.5/8"}};
    FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    std::array<std::unique_ptr<net::PortBinding>, 3> senders;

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
        for (std::size_t i = 0; i < senders.size(); ++i) {
            std::string error;
            senders[i] = lan.lan.addHost("X" + kSenders[i], {kSenders[i] + "/24"}).bindAny(&error);
            if (!senders[i])
                fail("no sending host");
        }
    }
};

World& world() { return fuzzWorld<World>(); }

void userAction(older::Tvesk2e& w, unsigned action)
{
    switch (action) {
    case 1: w.Button47->Click(); break;
    case 2: w.Button53->Click(); break;
    case 3: w.Button28->Click(); break;
    case 4: w.MemberSlots[0].request->Click(); break;
    case 5: w.MemberSlots[0].partner->Click(); break;
    case 6: w.CheckBox7->setChecked(!w.CheckBox7->Checked()); break;
    case 7: w.CheckBox6->setChecked(!w.CheckBox6->Checked()); break;
    default: break;
    }
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00", 1) + kSenders[0] + ",B,Req,1",
        std::string("\x05") + kSenders[1] + ",192.168.1.10,C,Ans",
        std::string("\x01") + kSenders[0] + ",10.0.0.5,B,Req,1",
        std::string("\x09") + kSenders[2] + ",192.168.1.10,N,Ful",
        std::string("\x02") + kSenders[0] + ",192.168.1.10,B,Req-Partner,Req",
        std::string("\xa2") + kSenders[0] + ",192.168.1.10,B,Can-Partner,Ans",
        std::string("\x03") + kSenders[0] + ",B,\x97\xa3\x92\x45",
        std::string("\x0d") + "192.168.1.77,192.168.1.10,F,Req,1",
        std::string("\x60") + std::string(300, 'x'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    older::Tvesk2e& w = world_.program->mainWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    const unsigned who = (first >> 2) & 3u; // 3: the stranger naming a member
    const unsigned from = who == 3 ? 2u : who;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (who == 3) {
        const std::size_t comma = bytes.find(',');
        bytes = kSenders[0] + (comma == std::string::npos ? "," : bytes.substr(comma));
    } else {
        userAction(w, first >> 5);
        world_.lan.clock.runUntilIdle();
    }
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    world_.senders[from]->sendTo(kOwn, kPorts[first & 3u], bytes, nullptr);
    world_.lan.clock.runUntilIdle();
    std::size_t replies = 0; // the program's, not the sender's own datagram
    for (const net::SentRecord& r : world_.lan.lan.sent())
        replies += r.fromHost == "A" ? 1 : 0;
    if (who == 3 && replies > 0)
        fail("a forged sender was answered");
    if (replies > 3)
        fail("one datagram made too many sends");
    if (world_.services.dialogs.shown.size() > 1)
        fail("more than one box for one datagram");
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    std::set<std::string> held;
    for (const auto& s : w.MemberSlots) {
        if (!s.member->Checked())
            continue;
        if (!held.insert(s.address->Text()).second)
            fail("two checked slots of one address");
    }
    const std::string own = w.Edit35->Text();
    if (own != kOwn && own != "10.0.0.5")
        fail("the own address moved off this PC");
    // The sweep is stepped by the clock: it must end.
    if (w.Timer3->Interval() > 0) {
        world_.lan.clock.advance(30 * 260);
        world_.lan.clock.runUntilIdle();
        if (w.Timer3->Interval() != 0)
            fail("the sweep did not end");
        world_.lan.lan.clearSent();
    }
    return 0;
}
