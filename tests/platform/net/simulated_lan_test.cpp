/*
 * Exercises a network simulated in one process: which hosts a datagram reaches, which source
 * address they see, what is refused, and how loss, delay and duplication act. Hosts are added with
 * their interfaces, ports are bound with a handler, and a send only queues the delivery. Handlers
 * run when the test drives the virtual scheduler, so a test sends first, then runs or advances the
 * time, then looks at what was logged. Sends are recorded separately from deliveries, so a lost
 * datagram or one without a listener still appears in sent().
 */
#include "platform/net/simulated_lan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace mirelo::net;
using mirelo::sys::VirtualScheduler;

namespace {

// One expected error text below spells this number out, so both must change together.
constexpr int kPort = 6711;

// Seven hosts on six networks, sharing one virtual clock. A test calls bindAll() first if it wants
// to send through binding() or read receptions from got.
class LanTest : public ::testing::Test {
protected:
    LanTest()
    {
        lan.addHost("A", {"192.168.1.10/24"});
        lan.addHost("B", {"192.168.1.20/24"});
        lan.addHost("C", {"192.168.2.30/24"});
        lan.addHost("D", {"10.1.0.5/16"});
        lan.addHost("E", {"10.2.0.6/16"});
        lan.addHost("F", {"172.16.5.9/16"});
        lan.addHost("G", {"192.168.1.50/24", "10.3.0.7/16"});
    }

    // Binds kPort on every host; each reception is logged as "host<sender".
    void bindAll(int port = kPort)
    {
        // This order fixes the positions in bindings, which binding() works out from the letter;
        // the two lists must stay the same.
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
            std::string error;
            auto b = lan.host(name).bind(
                port, [this, name](const ReceivedDatagram& d) { got.push_back(std::string(name) + "<" + d.fromAddress); },
                &error);
            // A failed assertion here leaves bindAll() but not the test that called it.
            ASSERT_TRUE(b) << error;
            bindings.push_back(std::move(b));
        }
    }

    // The letter's place in the order is the index, so "C" gives 2. An unknown host, or a call
    // before bindAll(), makes at() throw; a binding that was reset must not be asked for.
    PortBinding& binding(const std::string& host)
    {
        static const std::string order = "ABCDEFG";
        return *bindings.at(order.find(host));
    }

    // A set drops order and repeats, so a test that cares about duplicates must also look at the
    // size of got.
    std::set<std::string> received() const { return {got.begin(), got.end()}; }

    // Declared before the network that uses it, and the bindings after both, so the bindings are
    // released first while the network still exists.
    VirtualScheduler s;
    SimulatedLan lan{s};
    std::vector<std::unique_ptr<PortBinding>> bindings;
    std::vector<std::string> got;
};

} // namespace

TEST_F(LanTest, EachDestinationReachesExactlyItsHostsWithTheSendersAddressOnTheirNetwork)
{
    bindAll();
    const struct {
        const char* from;
        const char* to;
        std::set<std::string> reached;
    } cases[] = {
        // Subnet (and class C) broadcast: the /24 only, sender included.
        {"A", "192.168.1.255", {"A<192.168.1.10", "B<192.168.1.10", "G<192.168.1.10"}},
        {"C", "192.168.2.255", {"C<192.168.2.30"}},
        // A classful broadcast that is no subnet's reaches nobody: no
        // router carries it across the subnets of 10.x.
        {"D", "10.255.255.255", {}},
        {"D", "10.1.255.255", {"D<10.1.0.5"}},
        // Another subnet's directed broadcast, through the router.
        {"A", "10.2.255.255", {"E<192.168.1.10"}},
        {"F", "172.16.255.255", {"F<172.16.5.9"}},
        // A host on two networks speaks with the address of the receiver's.
        {"G", "10.255.255.255", {}},
        {"G", "10.3.255.255", {"G<10.3.0.7"}},
        {"G", "192.168.1.255", {"A<192.168.1.50", "B<192.168.1.50", "G<192.168.1.50"}},
        {"G", "192.168.1.20", {"B<192.168.1.50"}},
        {"A", "192.168.1.20", {"B<192.168.1.10"}},
        {"A", "192.168.1.10", {"A<192.168.1.10"}},
        {"A", "10.2.0.6", {"E<192.168.1.10"}},
        {"A", "192.168.1.99", {}},
        {"A", "255.255.255.255", {"A<192.168.1.10", "B<192.168.1.10", "G<192.168.1.10"}},
        // Loopback never leaves the host, whoever else has the port.
        {"A", "127.0.0.1", {"A<127.0.0.1"}},
        {"E", "127.0.0.5", {"E<127.0.0.1"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since the bindings and their log are shared by the whole table.
        got.clear();
        std::string error;
        ASSERT_TRUE(binding(c.from).sendTo(c.to, kPort, "x", &error)) << error;
        s.runUntilIdle();
        EXPECT_EQ(received(), c.reached) << c.from << " -> " << c.to;
        EXPECT_EQ(got.size(), c.reached.size()) << "one copy per host: " << c.from << " -> " << c.to;
    }
}

TEST_F(LanTest, WithoutADefaultRouteASendOffTheSubnetsIsRefusedAndRecordedNowhere)
{
    bindAll();
    SimulatedLanOptions o;
    o.offLinkUnreachable = true;
    lan.setOptions(o);
    std::string error;
    EXPECT_FALSE(binding("D").sendTo("10.255.255.255", kPort, "x", &error));
    EXPECT_EQ(error, "send to 10.255.255.255: Network is unreachable");
    EXPECT_FALSE(binding("A").sendTo("10.2.0.6", kPort, "x", &error)) << "no route to another network either";
    // A refused send leaves no record, unlike a lost one, which the options test below still finds
    // in sent().
    EXPECT_TRUE(lan.sent().empty());
    EXPECT_TRUE(binding("D").sendTo("10.1.255.255", kPort, "x", &error)) << error;
    // G sends to one of its own addresses, which lies on its subnet and so needs no route.
    EXPECT_TRUE(binding("G").sendTo("10.3.0.7", kPort, "x", &error)) << error;
    s.runUntilIdle();
    EXPECT_EQ(received(), (std::set<std::string>{"D<10.1.0.5", "G<10.3.0.7"}));
}

TEST_F(LanTest, DeliveryIsQueuedNeverMadeDuringTheSend)
{
    bindAll();
    ASSERT_TRUE(binding("A").sendTo("192.168.1.20", kPort, "x", nullptr));
    // If the handler ran inside sendTo, a receiver that answers at once would re-enter the
    // sender's code; the log must stay empty until the scheduler runs.
    EXPECT_TRUE(got.empty());
    s.runUntilIdle();
    EXPECT_EQ(got, std::vector<std::string>{"B<192.168.1.10"});
}

TEST_F(LanTest, SecondBindOfAPortOnOneHostIsReportedAndOtherHostsMayBindIt)
{
    std::string error;
    auto first = lan.host("A").bind(kPort, [](const ReceivedDatagram&) {}, &error);
    ASSERT_TRUE(first);
    // A taken port gives a null binding and an error text, not an exception.
    EXPECT_EQ(lan.host("A").bind(kPort, [](const ReceivedDatagram&) {}, &error), nullptr);
    EXPECT_EQ(error, "port 6711 already bound on host A");
    // The binding returned here is a temporary, so B's port is free again at the end of the
    // statement.
    EXPECT_TRUE(lan.host("B").bind(kPort, [](const ReceivedDatagram&) {}, &error));
    // Destroying the binding is what releases the port; there is no separate call for it.
    first.reset();
    EXPECT_TRUE(lan.host("A").bind(kPort, [](const ReceivedDatagram&) {}, &error)) << "released port is free again";
}

TEST_F(LanTest, SendOnlyBindingsGetDistinctFreePortsAndReceiversSeeThem)
{
    bindAll();
    std::string error;
    auto any1 = lan.host("A").bindAny(&error);
    auto any2 = lan.host("A").bindAny(&error);
    ASSERT_TRUE(any1 && any2);
    EXPECT_NE(any1->port(), any2->port());
    int fromPort = 0;
    // Port 7000 is apart from the one bindAll() took on B, so the fixture's handler does not see
    // this datagram.
    auto probe = lan.host("B").bind(7000, [&](const ReceivedDatagram& d) { fromPort = d.fromPort; }, &error);
    ASSERT_TRUE(any1->sendTo("192.168.1.20", 7000, "x", &error));
    s.runUntilIdle();
    EXPECT_EQ(fromPort, any1->port());
}

TEST_F(LanTest, SentRecordsEveryDatagramOnceWithItsAddressesAndBytes)
{
    bindAll();
    binding("A").sendTo("192.168.1.255", kPort, "hello", nullptr);
    // Nobody listens on D's port 6719, and the scheduler is never run in this test, so the records
    // must be made by the send itself.
    binding("G").sendTo("10.1.0.5", 6719, "hi", nullptr);
    binding("B").sendTo("127.0.0.1", kPort, "self", nullptr);
    ASSERT_EQ(lan.sent().size(), 3u);
    // Refers into the network's own list, so it is used up before clearSent() empties that list.
    const SentRecord& r = lan.sent()[1];
    EXPECT_EQ(r.fromHost, "G");
    EXPECT_EQ(r.fromAddress, "10.3.0.7");
    EXPECT_EQ(r.fromPort, kPort);
    EXPECT_EQ(r.toAddress, "10.1.0.5");
    EXPECT_EQ(r.toPort, 6719);
    EXPECT_EQ(r.bytes, "hi");
    EXPECT_EQ(lan.sent()[2].fromAddress, "127.0.0.1");
    lan.clearSent();
    EXPECT_TRUE(lan.sent().empty());
}

TEST_F(LanTest, RefusesOversizedDatagramsBadAddressesAndPorts)
{
    bindAll();
    std::string error;
    // The limit itself is still allowed and one byte more is not. This is the single send in the
    // test that succeeds, hence the one record expected at the end.
    EXPECT_TRUE(binding("A").sendTo("192.168.1.20", kPort, std::string(kMaxDatagramBytes, 'x'), &error));
    EXPECT_FALSE(binding("A").sendTo("192.168.1.20", kPort, std::string(kMaxDatagramBytes + 1, 'x'), &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    // Destinations must be plain dotted addresses: a host name, three parts, a part of 256 and a
    // space at either end are refused, not resolved or trimmed.
    for (const char* bad : {"", "pc1", "192.168.1", "192.168.1.256", " 192.168.1.20", "192.168.1.20 "})
        EXPECT_FALSE(binding("A").sendTo(bad, kPort, "x", &error)) << bad;
    // 0 and 65536 lie just outside the two ends of the port range.
    EXPECT_FALSE(binding("A").sendTo("192.168.1.20", 0, "x", &error));
    EXPECT_FALSE(binding("A").sendTo("192.168.1.20", 65536, "x", &error));
    EXPECT_EQ(lan.sent().size(), 1u);
}

TEST_F(LanTest, HostDownNeitherSendsNorReceivesAndRemovedHostLeavesForGood)
{
    bindAll();
    // B's binding stays in place while the host is down. Its own send and its share of A's
    // broadcast both vanish, and after the host comes up the same binding works without a new
    // bind.
    lan.setHostUp("B", false);
    binding("A").sendTo("192.168.1.255", kPort, "x", nullptr);
    binding("B").sendTo("192.168.1.10", kPort, "x", nullptr);
    s.runUntilIdle();
    EXPECT_EQ(received(), (std::set<std::string>{"A<192.168.1.10", "G<192.168.1.10"}));

    lan.setHostUp("B", true);
    got.clear();
    binding("B").sendTo("192.168.1.10", kPort, "x", nullptr);
    s.runUntilIdle();
    EXPECT_EQ(got, std::vector<std::string>{"A<192.168.1.20"});

    // The fixture still holds G's binding and destroys it at the end, so a binding has to outlive
    // the removal of its host.
    lan.removeHost("G");
    got.clear();
    binding("A").sendTo("192.168.1.255", kPort, "x", nullptr);
    s.runUntilIdle();
    EXPECT_EQ(received(), (std::set<std::string>{"A<192.168.1.10", "B<192.168.1.10"}));
    // Removal frees the name too; while a host of that name exists, adding another throws.
    EXPECT_NO_THROW(lan.addHost("G", {"192.168.1.50/24"}));
}

TEST_F(LanTest, ReleasedBindingGetsNothingOfWhatWasQueuedForIt)
{
    bindAll();
    binding("A").sendTo("192.168.1.20", kPort, "x", nullptr);
    // Released between the send and the delivery, so the queued datagram must find no handler when
    // its turn comes.
    bindings[1].reset(); // B
    s.runUntilIdle();
    EXPECT_TRUE(got.empty());
}

TEST_F(LanTest, LossDuplicationDelayAndReorderingFollowTheOptions)
{
    bindAll();
    // Clears the receptions but not sent(), which is why the record count is checked only after
    // the first burst.
    auto sendBurst = [&](int n) {
        got.clear();
        for (int i = 0; i < n; ++i)
            binding("A").sendTo("192.168.1.20", kPort, "x", nullptr);
    };

    // Each call passes a fresh set of options, and fields it does not name take their defaults, so
    // one step's loss or delay does not carry over to the next.
    lan.setOptions({.lossProbability = 1.0});
    sendBurst(5);
    s.advance(1000);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(lan.sent().size(), 5u) << "lost datagrams were still sent";

    // Half of 200 is 100 with a standard deviation of about 7, so limits of 50 and 150 leave ample
    // room, and the fixed seed makes the run repeatable.
    lan.setOptions({.lossProbability = 0.5, .seed = 7});
    sendBurst(200);
    s.advance(1000);
    EXPECT_GT(got.size(), 50u);
    EXPECT_LT(got.size(), 150u);

    lan.setOptions({.duplicateProbability = 1.0});
    sendBurst(3);
    s.advance(1000);
    // Three datagrams sent, each delivered twice.
    EXPECT_EQ(got.size(), 6u);

    lan.setOptions({.delayMs = 50});
    sendBurst(1);
    // At 49 ms nothing may have arrived; the next millisecond completes the delay of 50.
    s.advance(49);
    EXPECT_TRUE(got.empty());
    s.advance(1);
    EXPECT_EQ(got.size(), 1u);

    // Reordering: each datagram carries its number; all arrive within the
    // jitter, not in the order sent.
    lan.setOptions({.reorderJitterMs = 100, .seed = 3});
    std::vector<int> order;
    std::string error;
    // A separate port and log, because the order matters here and got keeps only the sender's
    // address, not the bytes.
    auto probe = lan.host("B").bind(7001, [&](const ReceivedDatagram& d) { order.push_back(std::stoi(d.bytes)); }, &error);
    for (int i = 0; i < 20; ++i)
        binding("A").sendTo("192.168.1.20", 7001, std::to_string(i), nullptr);
    // Advancing by the full jitter of 100 ms is enough for the latest datagram to arrive.
    s.advance(100);
    ASSERT_EQ(order.size(), 20u);
    // Holds for the sequence that the chosen seed gives; another seed or a different way of
    // drawing the delays calls for a new look at it.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
    // After sorting, position i must hold i, which shows that each number came exactly once. If 4
    // were lost and 5 doubled, the size would still be 20 but position 4 would hold 5.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(SimulatedLan, RejectsMalformedInterfacesAndDuplicateNames)
{
    VirtualScheduler s;
    SimulatedLan lan{s};
    lan.addHost("A", {"192.168.1.10/24"});
    EXPECT_THROW(lan.addHost("A", {"192.168.1.11/24"}), std::invalid_argument);
    // No prefix length, one above 32, an address of three parts, a loopback address, and an empty
    // prefix. Each host gets its own name, so the exception cannot come from a duplicate.
    for (const char* bad : {"192.168.1.10", "192.168.1.10/33", "192.168.1/24", "127.0.0.1/8", "1.2.3.4/"})
        EXPECT_THROW(lan.addHost(std::string("X") + bad, {bad}), std::invalid_argument) << bad;
}

TEST(SimulatedLan, ChosenSourceAddressIsWhatEveryReceiverSeesAndAForeignOneIsIgnored)
{
    VirtualScheduler s;
    SimulatedLan lan{s};
    // A PC with two addresses on one subnet and one on another.
    SimulatedHost& pc = lan.addHost("P", {"192.168.1.50/24", "192.168.1.51/24", "10.3.0.7/16"});
    lan.addHost("B", {"192.168.1.20/24"});
    lan.addHost("D", {"10.1.0.5/16"});
    std::vector<std::string> got;
    std::vector<std::unique_ptr<PortBinding>> keep;
    for (const char* name : {"P", "B", "D"})
        keep.push_back(lan.host(name).bind(
            kPort, [&got, name](const ReceivedDatagram& d) { got.push_back(std::string(name) + "<" + d.fromAddress); },
            nullptr));
    std::string error;
    // Bound before a source address is chosen, so the checks below show that a later choice also
    // applies to bindings that already exist.
    auto sender = pc.bindAny(&error);
    ASSERT_TRUE(sender) << error;
    // Sorts the receptions so that results compare without regard to delivery order, and clears
    // the records so that index 0 is the datagram just sent.
    auto sendAndCollect = [&](const char* to) {
        got.clear();
        lan.clearSent();
        EXPECT_TRUE(sender->sendTo(to, kPort, "x", &error)) << error;
        s.runUntilIdle();
        std::sort(got.begin(), got.end());
        return got;
    };
    using V = std::vector<std::string>;

    EXPECT_EQ(sendAndCollect("192.168.1.20"), V{"B<192.168.1.50"}) << "by route: the first on the subnet";
    ASSERT_TRUE(pc.setSourceAddress("192.168.1.51"));
    EXPECT_EQ(pc.sourceAddress(), "192.168.1.51");
    EXPECT_EQ(sendAndCollect("192.168.1.20"), V{"B<192.168.1.51"});
    EXPECT_EQ(lan.sent().at(0).fromAddress, "192.168.1.51");
    EXPECT_EQ(sendAndCollect("192.168.1.255"), (V{"B<192.168.1.51", "P<192.168.1.51"}));
    EXPECT_EQ(sendAndCollect("10.1.0.5"), V{"D<192.168.1.51"}) << "the chosen source, whatever the route";
    EXPECT_EQ(sendAndCollect("127.0.0.1"), V{"P<127.0.0.1"}) << "loopback keeps its own source";

    // Bindings made after the choice send from it too.
    auto later = pc.bindAny(&error);
    // This send does not go through sendAndCollect, so the log is cleared by hand.
    got.clear();
    ASSERT_TRUE(later->sendTo("192.168.1.20", kPort, "x", &error));
    s.runUntilIdle();
    EXPECT_EQ(got, V{"B<192.168.1.51"});

    // Not an address of this host: the route's choice again.
    EXPECT_FALSE(pc.setSourceAddress("192.168.1.20"));
    EXPECT_EQ(pc.sourceAddress(), "");
    EXPECT_EQ(sendAndCollect("192.168.1.20"), V{"B<192.168.1.50"});
    EXPECT_FALSE(pc.setSourceAddress("not an address"));
    // Accepted although no interface lists it, since loopback addresses exist on each host. It is
    // used for a loopback destination, while a send to B takes its source from the route.
    EXPECT_TRUE(pc.setSourceAddress("127.0.0.2"));
    EXPECT_EQ(sendAndCollect("127.0.0.1"), V{"P<127.0.0.2"});
    EXPECT_EQ(sendAndCollect("192.168.1.20"), V{"B<192.168.1.50"}) << "a loopback source never leaves the host";
    // An empty address is a valid request that clears the choice, so unlike the refused addresses
    // it returns true.
    EXPECT_TRUE(pc.setSourceAddress(""));
    EXPECT_EQ(sendAndCollect("10.1.0.5"), V{"D<10.3.0.7"});
}
