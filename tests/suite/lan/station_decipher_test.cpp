// Which received texts a station deciphers: those of the roles its
// edition's port plan marks as enciphered, and only while the cipher is on.
#include "suite/lan/station.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// Sends one text through each port of both plans, with the cipher off and on. The station
// enciphers the text itself, a bare peer sends the result to the role's port, and the handler
// records what arrives.
TEST(StationDecipherTest, EveryRoleOfEachPlanIsDecipheredAsThePlanSays)
{
    const std::string plain = "hello, members";
    for (const lan::PortPlan* plan : {&lan::kDisplayPortPlan, &lan::kInputEditionPortPlan}) {
        for (const lan::PortSpec& spec : plan->ports) {
            for (bool cipherOn : {false, true}) {
                // A new LAN, host and station for each pass, so no open port or received text
                // carries over.
                Lan lan;
                FakeHost host{lan, "A", {"192.168.1.10/24"}};
                FakeView view;
                view.own = "192.168.1.10";
                view.cipher = cipherOn;
                lan::Station station(*host.network, host.host, *plan, view, view);
                station.setPassPhrase("phrase");
                std::vector<std::string> got;
                station.open(spec.role, [&got](const std::string& t, const std::string&) { got.push_back(t); });
                const std::string sent = station.encipher(plain);
                RawHost peer(lan);
                peer.send(plan->portFor(spec.role, 0), sent);
                lan.clock.runUntilIdle();
                // Stops before got[0] is read if nothing arrived.
                ASSERT_EQ(got.size(), 1u) << spec.base;
                // && binds before ?:, so plain is expected only when both are true; the other
                // three combinations must deliver the sent bytes unchanged.
                EXPECT_EQ(got[0], spec.cipher && cipherOn ? plain : sent)
                    << spec.base << (cipherOn ? " cipher on" : " cipher off");
            }
        }
    }
}

} // namespace
} // namespace mirelo::testing
