// The station alone, without a window: every receiver of its ports takes
// whatever a host on the channel sends. One station (with a view of plain
// fields) runs for the whole fuzz run; each input is one datagram from one
// of two other hosts. The first byte picks the port (bits 0-3), the sender
// (bit 4) and the switches the receivers read (bits 5-7: cipher, send to
// all, a partner set first). Nothing may raise, log more than one line, or
// send more than a bounded number of datagrams per datagram.
#include "suite/lan/station.h"
#include "platform/text/cp932.h"

#include "../fixtures/fake_station_view.h"
#include "../fixtures/simulated_lan.h"
#include "fuzz_application.h"
#include "fuzz_lan_peers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_station";

constexpr lan::PortRole kRoles[] = {
    lan::PortRole::Text,    lan::PortRole::Monitor,       lan::PortRole::Rewrite,
    lan::PortRole::Answer,  lan::PortRole::Pairing,       lan::PortRole::MemberMonitor,
    lan::PortRole::Search,  lan::PortRole::EditCommand,   lan::PortRole::Leave,
};
constexpr std::size_t kRoleCount = sizeof kRoles / sizeof kRoles[0];

// The index in kRoles of a membership port.
int roleIndexOf(MembershipPort port)
{
    constexpr lan::PortRole kMembershipRoles[] = {lan::PortRole::Search, lan::PortRole::Answer,
                                                  lan::PortRole::Pairing, lan::PortRole::Leave};
    const lan::PortRole role = kMembershipRoles[static_cast<int>(port)];
    for (std::size_t i = 0; i < kRoleCount; ++i)
        if (kRoles[i] == role)
            return static_cast<int>(i);
    return 0;
}

struct World {
    Lan lan;
    FakeHost host{lan, "A", {std::string(FuzzPeers::kProgramAddress) + "/24"}};
    FakeView view;
    lan::Station station{*host.network, host.host, lan::kDisplayPortPlan, view, view};
    FuzzPeers peers{lan, kTarget};

    World()
    {
        view.own = FuzzPeers::kProgramAddress;
        view.name = "A";
        for (lan::PortRole role : kRoles)
            station.open(role);
        station.setPassPhrase("phrase");
    }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string x = FuzzPeers::kAddresses[0], a = FuzzPeers::kProgramAddress;
    auto on = [](int role, int flags, const std::string& text) {
        return std::string(1, static_cast<char>(role | flags)) + text;
    };
    std::vector<std::string> seeds;
    for (const MembershipSeed& m : membershipSeeds())
        seeds.push_back(on(roleIndexOf(m.port), m.fromY ? 0x10 : 0, m.text));
    for (const std::string& s : {
             on(4, 0x80, x + "," + a + ",X,Can-Partner,Ans"),
             on(0, 0, "a caption line"),
             on(0, 0x20, "YWJj"),
             on(0, 0x40, "to all"),
             on(1, 0x80, "$set$275:7:x"),
             on(1, 0x80, "$end$"),
             on(1, 0, "$send$"),
             on(1, 0, "$null$"),
             on(5, 0, x + ",monitor"),
             on(7, 0, "undo"),
             on(2, 0, "rewrite"),
         })
        seeds.push_back(s);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    World& w = fuzzWorld<World>();
    w.view.cipher = (data[0] & 0x20) != 0;
    w.view.sendToAllOn = (data[0] & 0x40) != 0;
    if ((data[0] & 0x80) != 0 && !w.station.members().HasPartner) {
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.view.memberSlot(k); },
                       {{"192.168.1.99", true}, {"192.168.1.98", true}});
        w.station.members().makePartner(0);
    }
    w.lan.lan.clearSent();
    const std::size_t logBefore = w.view.log.size();
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const lan::PortRole role = kRoles[(data[0] & 0x0F) % kRoleCount];
    w.peers.send((data[0] >> 4) & 1, lan::kDisplayPortPlan.portFor(role, 0), bytes);
    w.lan.clock.advance(1);

    checkDatagramCost(kTarget, w.lan.lan.sent().size(), w.view.log.size() - logBefore);
    if (w.station.pendingBatch().size() > lan::kMaxBatchLines)
        fuzzFail(kTarget, "the batch held grew past its bound");
    // Only the partner's settings lines are logged as they came; what any
    // other host sends is one line.
    const std::string partnerLine = text::sj("表示設定受信：");
    for (const std::string& l : w.view.log)
        if (!l.starts_with(partnerLine) && (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos))
            fuzzFail(kTarget, "a peer's line break reached the log");
    if (w.view.log.size() > 4096)
        w.view.log.clear();
    if (w.view.captions.size() > 4096)
        w.view.captions.clear();
    if (w.view.batches.size() > 64)
        w.view.batches.clear();
    return 0;
}
