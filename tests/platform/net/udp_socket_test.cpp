/*
 * Checks UdpSocket on a simulated network of two hosts, where time and delivery are driven by a
 * virtual scheduler instead of real sockets. A send from host A only queues a datagram; running
 * the scheduler delivers it to whatever is bound to that port on host B, whose receive handler
 * then reads the bytes. Each test therefore sets its handler, opens the socket, sends, runs the
 * scheduler and only then looks at the results. The cases cover rebinding, taken ports, refused
 * sends, read limits, and handlers that run the loop again or destroy their socket.
 */
#include "platform/net/simulated_lan.h"
#include "platform/net/udp_socket.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

using namespace mirelo::net;
using mirelo::sys::VirtualScheduler;
using mirelo::text::sj;

namespace {

class SocketTest : public ::testing::Test {
protected:
    SocketTest() { sender.open(); }

    // The target is set on each call, so a test may send to several ports in turn. Nothing arrives
    // until the test runs the scheduler.
    void sendToB(int port, const std::string& bytes)
    {
        sender.setRemoteHost("192.168.1.20");
        sender.setRemotePort(port);
        sender.SendBuffer(bytes);
    }

    // The order of these members matters: the network is built on the scheduler, the hosts belong
    // to the network, and the sender binds on host A. Destruction runs the other way, so the
    // sender goes first.
    VirtualScheduler s;
    SimulatedLan lan{s};
    SimulatedHost& hostA = lan.addHost("A", {"192.168.1.10/24"});
    SimulatedHost& hostB = lan.addHost("B", {"192.168.1.20/24"});
    UdpSocket sender{hostA, 6711};
};

struct Receipt {
    int count;
    std::string from;
    int port;
    std::string bytes;
};

// Installs a handler that holds references to both arguments, so the list must outlive any
// delivery to the socket. It replaces a handler set earlier. The read size is far above the
// datagrams recorded here, so none is cut.
void record(UdpSocket& socket, std::vector<Receipt>& into)
{
    socket.OnDataReceived = [&socket, &into](int n, const std::string& from, int port) {
        into.push_back({n, from, port, socket.ReadBuffer(100000)});
    };
}

} // namespace

TEST_F(SocketTest, ReceiveEventGivesCountSenderAndTheDatagramOnlyWhileItRuns)
{
    UdpSocket b(lan.host("B"), 6711);
    std::vector<Receipt> got;
    record(b, got);
    b.open();
    EXPECT_TRUE(b.isBound());
    sendToB(6711, "hello");
    s.runUntilIdle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].count, 5);
    EXPECT_EQ(got[0].from, "192.168.1.10");
    EXPECT_EQ(got[0].port, 6711);
    EXPECT_EQ(got[0].bytes, "hello");
    // Once the handler has returned, the datagram is gone and a read gives nothing.
    EXPECT_EQ(b.ReadBuffer(100), "");
}

TEST_F(SocketTest, SetLocalPortRebindsReleasingTheOldPortAndDoesNothingForTheSamePort)
{
    UdpSocket b(lan.host("B"), 6711);
    std::vector<Receipt> got;
    record(b, got);
    b.setLocalPort(6811); // before open: only recorded
    EXPECT_FALSE(lan.host("B").isBound(6811));
    b.open();
    EXPECT_TRUE(lan.host("B").isBound(6811));
    EXPECT_FALSE(lan.host("B").isBound(6711));

    // A datagram already queued survives setting the same port again.
    sendToB(6811, "one");
    // A real rebind would release port 6811 and lose "one", which is still waiting for the
    // scheduler. The count of 1 below proves that the binding was left alone.
    b.setLocalPort(6811);
    s.runUntilIdle();
    EXPECT_EQ(got.size(), 1u);

    b.setLocalPort(6911);
    EXPECT_FALSE(lan.host("B").isBound(6811));
    // Nobody listens on 6811 any more, so this datagram is lost and the second receipt must be the
    // one sent to 6911.
    sendToB(6811, "old port");
    sendToB(6911, "new port");
    s.runUntilIdle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].bytes, "new port");

    // Back to a port it held before: nothing of ours is in the way.
    b.setLocalPort(6811);
    EXPECT_TRUE(b.isBound());
    EXPECT_EQ(b.LocalPort(), 6811);
}

TEST_F(SocketTest, TakenPortIsReportedAndTheSocketStillSendsButHearsNothing)
{
    UdpSocket first(lan.host("B"), 6714);
    first.open();
    UdpSocket second(lan.host("B"), 6714);
    int reportedPort = 0;
    std::string reportedError;
    second.OnBindError = [&](int port, const std::string& error) {
        reportedPort = port;
        reportedError = error;
    };
    std::vector<Receipt> got;
    record(second, got);
    second.open();
    EXPECT_FALSE(second.isBound());
    EXPECT_EQ(reportedPort, 6714);
    EXPECT_EQ(reportedError, "port 6714 already bound on host B");

    // Ports are counted per host: 6714 is taken on B but still free on A, so this socket can bind
    // it and listen for the probe.
    UdpSocket a(lan.host("A"), 6714);
    std::vector<Receipt> atA;
    record(a, atA);
    a.open();
    second.setRemoteHost("192.168.1.10");
    second.setRemotePort(6714);
    second.SendBuffer("probe");
    // This goes to the first socket, which holds the port and has no handler. The second must not
    // get it, although it asked for the same port.
    sendToB(6714, "to B");
    s.runUntilIdle();
    ASSERT_EQ(atA.size(), 1u);
    EXPECT_EQ(atA[0].from, "192.168.1.20");
    EXPECT_NE(atA[0].port, 6714) << "sent from a port the network picked";
    EXPECT_TRUE(got.empty());
}

TEST_F(SocketTest, SendBufferRaisesForAnEmptyBufferAndABadRemoteHostOnly)
{
    // Turns the outcome of one send into a string, so raised errors and quiet sends can be
    // compared alike: the error's text, or "<sent>" when nothing was thrown.
    auto messageOf = [&](const std::string& host, const std::string& bytes) -> std::string {
        sender.setRemoteHost(host);
        sender.setRemotePort(6711);
        try {
            sender.SendBuffer(bytes);
        } catch (const SocketError& e) {
            return e.what();
        }
        return "<sent>";
    };
    EXPECT_EQ(messageOf("192.168.1.20", ""), sj("送信するデータがありません。"));
    const std::string bad = sj("送信先のアドレスが正しくありません。");
    // The message ends with the host exactly as it was given. Names, short addresses, an octet
    // above 255 and an address with a port are all refused.
    for (const std::string host : {"", "pc1", "192.168.1", "192.168.1.300", "192.168.1.20:6711"})
        EXPECT_EQ(messageOf(host, "x"), bad + host) << host;
    // What the network refuses is a lost datagram, counted, not raised.
    EXPECT_EQ(messageOf("192.168.1.20", std::string(kMaxDatagramBytes + 1, 'x')), "<sent>");
    EXPECT_EQ(sender.sendFailures(), 1);
    EXPECT_EQ(messageOf("192.168.1.20", "x"), "<sent>");
    EXPECT_EQ(sender.sendFailures(), 1);
    // Only the last send reached the network. The refused hosts, the empty buffer and the
    // oversized datagram left no entry.
    EXPECT_EQ(lan.sent().size(), 1u);
}

TEST_F(SocketTest, ReadLimitedDropsAtTheLimitCutsAtTheReadSizeAndEndsAtAZeroByte)
{
    UdpSocket b(lan.host("B"), 6711);
    int dropAt = 0, readSize = 0;
    std::vector<std::optional<std::string>> got;
    // The two limits are captured by reference, so each round of the loop below sets them before
    // it sends.
    b.OnDataReceived = [&](int n, const std::string&, int) { got.push_back(readLimited(b, n, dropAt, readSize)); };
    b.open();
    // A datagram as long as the drop limit or longer gives no value; a shorter one is cut to the
    // read size and then ends at its first zero byte. With limits 1024 and 256, 300 bytes arrive
    // as 256. A leading zero byte gives an empty string, which is not the same as a dropped
    // datagram.
    const struct {
        int dropAt, readSize;
        std::string bytes;
        std::optional<std::string> read;
    } cases[] = {
        {1024, 1024, std::string(1024, 'a'), std::nullopt},
        {1024, 1024, std::string(1023, 'b'), std::string(1023, 'b')},
        {1024, 256, std::string(300, 'c'), std::string(256, 'c')}, // rewrite port: arrives cut
        {2048, 1024, std::string(1500, 'd'), std::string(1024, 'd')}, // slide port
        {2048, 1024, std::string(2048, 'e'), std::nullopt},
        {256, 256, std::string("ab\0cd", 5), std::string("ab")},
        {256, 256, std::string("\0x", 2), std::string()},
    };
    for (const auto& c : cases) {
        got.clear();
        dropAt = c.dropAt;
        readSize = c.readSize;
        sendToB(6711, c.bytes);
        s.runUntilIdle();
        // The handler runs for a dropped datagram too and stores an empty optional, so one entry
        // is expected in each case.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.read) << c.bytes.size() << " bytes, drop at " << c.dropAt << ", read " << c.readSize;
    }
}

TEST_F(SocketTest, HandlerMayRunTheLoopAgainOrDestroyItsOwnSocket)
{
    // A message box inside the handler lets the next datagram in; the outer
    // handler still reads its own datagram afterwards.
    UdpSocket b(lan.host("B"), 6711);
    std::vector<std::string> reads;
    bool nested = false;
    b.OnDataReceived = [&](int, const std::string&, int) {
        // Whether this is the outer call is decided before the flag changes. The inner call then
        // skips the loop and stores "second" first.
        const bool outer = !nested;
        if (outer) {
            nested = true;
            s.processMessages();
        }
        reads.push_back(b.ReadBuffer(100));
    };
    b.open();
    sendToB(6711, "first");
    sendToB(6711, "second");
    s.runUntilIdle();
    EXPECT_EQ(reads, (std::vector<std::string>{"second", "first"}));

    // Closing a window from its own receive handler frees its socket.
    auto doomed = std::make_unique<UdpSocket>(lan.host("B"), 6800);
    int calls = 0;
    doomed->OnDataReceived = [&](int, const std::string&, int) {
        // Counting comes before the reset, because the reset destroys the socket that owns this
        // lambda.
        ++calls;
        doomed.reset();
    };
    doomed->open();
    sendToB(6800, "bye");
    // This one is already queued when the first delivery destroys the socket, and it must not call
    // the handler that is gone.
    sendToB(6800, "again");
    s.runUntilIdle();
    EXPECT_EQ(calls, 1);

    // And a socket destroyed with a delivery queued never hears of it.
    auto gone = std::make_unique<UdpSocket>(lan.host("B"), 6801);
    gone->OnDataReceived = [&](int, const std::string&, int) { ++calls; };
    gone->open();
    sendToB(6801, "late");
    gone.reset();
    s.runUntilIdle();
    EXPECT_EQ(calls, 1);
}
