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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_station: %s\n", what);
    std::abort();
}

constexpr lan::PortRole kRoles[] = {
    lan::PortRole::Text,    lan::PortRole::Monitor,       lan::PortRole::Rewrite,
    lan::PortRole::Answer,  lan::PortRole::Pairing,       lan::PortRole::MemberMonitor,
    lan::PortRole::Search,  lan::PortRole::EditCommand,   lan::PortRole::Leave,
};
constexpr std::size_t kRoleCount = sizeof kRoles / sizeof kRoles[0];
constexpr std::size_t kMaxSentPerInput = 16;

struct World {
    Lan lan;
    FakeHost host{lan, "A", {"192.168.1.10/24"}};
    FakeView view;
    lan::Station station{*host.network, host.host, lan::kDisplayPortPlan, view, view};
    std::unique_ptr<net::PortBinding> peers[2];

    World()
    {
        view.own = "192.168.1.10";
        view.name = "A";
        for (lan::PortRole role : kRoles)
            station.open(role);
        station.setPassPhrase("phrase");
        std::string error;
        peers[0] = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        peers[1] = lan.lan.addHost("Y", {"192.168.1.98/24"}).bindAny(&error);
        if (!peers[0] || !peers[1])
            fail("no peer socket");
    }
};

World& world()
{
    static World* w = new World();
    return *w;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string x = "192.168.1.99", a = "192.168.1.10";
    auto on = [](int role, int flags, const std::string& text) {
        return std::string(1, static_cast<char>(role | flags)) + text;
    };
    return {
        on(6, 0, x + ",X,Req,1"),
        on(3, 0, x + "," + a + ",X,Ans"),
        on(4, 0, x + "," + a + ",X,Req-Partner,Req"),
        on(4, 0x80, x + "," + a + ",X,Can-Partner,Ans"),
        on(8, 0, x + ",X," + text::sj("離脱")),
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
        on(3, 0, std::string(255, ',')),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    World& w = world();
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
    std::string error;
    const lan::PortRole role = kRoles[(data[0] & 0x0F) % kRoleCount];
    w.peers[(data[0] >> 4) & 1]->sendTo("192.168.1.10", lan::kDisplayPortPlan.portFor(role, 0), bytes, &error);
    w.lan.clock.advance(1);

    if (w.lan.lan.sent().size() > kMaxSentPerInput)
        fail("one datagram made too many sends");
    if (w.view.log.size() - logBefore > 1)
        fail("one datagram made more than one log line");
    if (w.station.pendingBatch().size() > lan::kMaxBatchLines)
        fail("the batch held grew past its bound");
    // Only the partner's settings lines are logged as they came; what any
    // other host sends is one line.
    const std::string partnerLine = text::sj("表示設定受信：");
    for (const std::string& l : w.view.log)
        if (!l.starts_with(partnerLine) && (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos))
            fail("a peer's line break reached the log");
    if (w.view.log.size() > 4096)
        w.view.log.clear();
    if (w.view.captions.size() > 4096)
        w.view.captions.clear();
    if (w.view.batches.size() > 64)
        w.view.batches.clear();
    return 0;
}
