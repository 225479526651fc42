// The input edition's membership receivers (search, answer, pairing and
// leave ports) take whatever a host on the channel sends: one input
// edition, started once, and three hosts that send. The first byte picks
// the port (bits 0-1), the sender (bits 2-3) and sometimes a user action
// first (bits 5-7: the search button, "お休み", a group, a request or
// cancel button), so the table fills, pairs, freezes and empties again. No
// crash; no member but a host that really sent; the own address only ever
// one of this PC's; a bounded number of sends per datagram.

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_membership";
constexpr const char* kOwn = "192.168.1.10";
constexpr int kPorts[4] = {6722, 6718, 6719, 6724};
const std::array<std::string, 3> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.40"};

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::array<std::unique_ptr<net::PortBinding>, 3> senders;
    std::set<std::string> sent;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24", "10.0.0.5/8"})
    {
        for (std::size_t i = 0; i < senders.size(); ++i)
            senders[i] = peer("X" + kSenders[i], kSenders[i]);
    }
};

World& world() { return fuzzWorld<World>(); }

void userAction(input::Tvesk2e& w, unsigned action)
{
    switch (action) {
    case 1: w.Button47->Click(); break;
    case 2: w.Button53->Click(); break;
    case 3: w.RadioButton7->Click(); break;
    case 4: w.RadioButton6->Click(); break;
    case 5: w.MemberSlots[0].request->Click(); break;
    case 6: w.MemberSlots[0].partner->Click(); break;
    case 7: w.CheckBox7->setChecked(!w.CheckBox7->Checked()); break;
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
        std::string("\x04") + "192.168.1.77,F,Req,1",
        std::string("\x20") + std::string(300, 'x'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    const unsigned from = ((first >> 2) & 3u) % 3u;
    userAction(w, first >> 5);
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    world_.senders[from]->sendTo(kOwn, kPorts[first & 3u], bytes, nullptr);
    world_.sent.insert(kSenders[from]);
    world_.lan.clock.runUntilIdle();
    if (world_.lan.lan.sent().size() > 3)
        fail("one datagram made too many sends");
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    for (const auto& s : w.MemberSlots)
        if (s.member->Checked() && !world_.sent.contains(s.address->Text()))
            fail("a member that never sent");
    const std::string own = w.Edit35->Text();
    if (own != kOwn && own != "10.0.0.5")
        fail("the own address moved off this PC");
    if (w.MemberTable.HasPartner && !world_.sent.contains(w.MemberTable.PartnerAddress))
        fail("a partner that never sent");
    return 0;
}
