// Real sockets, on loopback only: nothing here sends to any other address.
#include "platform/net/system_network.h"
#include "platform/net/udp_socket.h"

#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>

#include <unistd.h>

using namespace mirelo::net;

namespace {

// Neighbouring process ids start six ports apart, so two test runs at once seldom ask for the same
// ports. Process id 4321 gives 40000 + 321 * 6 = 41926 for offset 0. The largest remainder, 3999,
// gives 63994 plus the offset, still below the 65535 limit.
int testPort(int offset) { return 40000 + static_cast<int>(::getpid() % 4000) * 6 + offset; }

} // namespace

TEST(SystemNetwork, LoopbackDatagramArrivesWithTheSenderAsPlainDottedText)
{
    mirelo::sys::QtScheduler scheduler;
    SystemNetwork net(scheduler);
    const int port = testPort(0);
    UdpSocket receiver(net, port);
    struct Got {
        int count = 0;
        std::string from;
        int port = 0;
        std::string bytes;
    } got;
    // The bytes are copied out inside the handler because ReadBuffer serves the datagram only
    // while its receive event runs.
    receiver.OnDataReceived = [&](int n, const std::string& from, int fromPort) {
        got = {n, from, fromPort, receiver.ReadBuffer(1024)};
    };
    std::string bindError;
    receiver.OnBindError = [&](int, const std::string& e) { bindError = e; };
    receiver.open();
    ASSERT_TRUE(receiver.isBound()) << bindError;

    UdpSocket sender(net, port + 1);
    sender.open();
    ASSERT_TRUE(sender.isBound());
    sender.setRemoteHost("127.0.0.1");
    sender.setRemotePort(port);
    sender.SendBuffer("hello");
    // SendBuffer must return before the receive handler runs. Delivery needs the event loop, which
    // first turns inside qWaitFor below.
    EXPECT_EQ(got.count, 0) << "delivered during the send";
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.count != 0; }, 3000));
    EXPECT_EQ(got.count, 5);
    EXPECT_EQ(got.from, "127.0.0.1");
    // The sender was opened on port + 1, and the receiver must see that port as the source, so a
    // reply could be sent to it.
    EXPECT_EQ(got.port, port + 1);
    EXPECT_EQ(got.bytes, "hello");
}

TEST(SystemNetwork, SecondBindOfATakenPortIsReportedAndTheSocketCanStillSend)
{
    mirelo::sys::QtScheduler scheduler;
    SystemNetwork net(scheduler);
    const int port = testPort(2);
    std::string error;
    // The binding is kept in a variable so that the port is still taken when the second bind and
    // the UdpSocket below try for it.
    auto first = net.bind(port, [](const ReceivedDatagram&) {}, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->port(), port);
    EXPECT_EQ(net.bind(port, [](const ReceivedDatagram&) {}, &error), nullptr);
    EXPECT_FALSE(error.empty());

    UdpSocket second(net, port);
    int reported = 0;
    second.OnBindError = [&](int p, const std::string&) { reported = p; };
    // A taken port raises nothing from open(). OnBindError has already run when open() returns, so
    // the result can be checked without turning the loop.
    second.open();
    EXPECT_EQ(reported, port);
    EXPECT_FALSE(second.isBound());

    std::vector<std::string> got;
    auto probe = net.bind(port + 1, [&](const ReceivedDatagram& d) { got.push_back(d.fromAddress); }, &error);
    ASSERT_TRUE(probe) << error;
    second.setRemoteHost("127.0.0.1");
    second.setRemotePort(port + 1);
    // With its own port refused, the socket still has a way to send. The probe notes only the
    // sender's address, as the source port is not the one asked for.
    second.SendBuffer("x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !got.empty(); }, 3000));
    EXPECT_EQ(got[0], "127.0.0.1");
}

TEST(SystemNetwork, EachDatagramIsAnEventOfItsOwnSoAHandlerMayRunTheLoop)
{
    mirelo::sys::QtScheduler scheduler;
    SystemNetwork net(scheduler);
    const int port = testPort(4);
    UdpSocket receiver(net, port);
    std::vector<std::string> reads;
    bool nested = false;
    receiver.OnDataReceived = [&](int, const std::string&, int) {
        if (!nested) {
            // The flag is set before waiting. Otherwise the inner call would wait as well, for a
            // read that nobody is left to make.
            nested = true;
            // As a message box would: the second datagram is handled inside.
            (void)QTest::qWaitFor([&] { return !reads.empty(); }, 3000);
        }
        // The inner call gets here first and stores "second". The outer call then resumes and must
        // still find its own bytes, "first", in the buffer.
        reads.push_back(receiver.ReadBuffer(100));
    };
    receiver.open();
    UdpSocket sender(net, port + 1);
    sender.open();
    sender.setRemoteHost("127.0.0.1");
    sender.setRemotePort(port);
    sender.SendBuffer("first");
    sender.SendBuffer("second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads.size() == 2; }, 5000));
    EXPECT_EQ(reads, (std::vector<std::string>{"second", "first"}));
}

TEST(SystemNetwork, DatagramsLeaveFromTheChosenSourceAddress)
{
    mirelo::sys::QtScheduler scheduler;
    SystemNetwork net(scheduler);
    const int port = testPort(6);
    std::vector<std::string> from;
    std::string error;
    auto receiver = net.bind(port, [&](const ReceivedDatagram& d) { from.push_back(d.fromAddress); }, &error);
    ASSERT_TRUE(receiver) << error;
    // Clearing the list first makes the front entry belong to this send. A timeout gives
    // "<nothing>", since front() on an empty vector is undefined.
    auto sendOne = [&](PortBinding& b) {
        from.clear();
        EXPECT_TRUE(b.sendTo("127.0.0.1", port, "x", &error)) << error;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !from.empty(); }, 3000));
        return from.empty() ? std::string("<nothing>") : from.front();
    };

    // This binding is made before any source address is chosen, to show below that a later choice
    // also applies to bindings that already exist.
    auto before = net.bindAny(&error);
    ASSERT_TRUE(before) << error;
    EXPECT_EQ(sendOne(*before), "127.0.0.1");
    // The whole of 127.0.0.0/8 is this host's: a second own address.
    ASSERT_TRUE(net.setSourceAddress("127.0.0.2"));
    EXPECT_EQ(net.sourceAddress(), "127.0.0.2");
    EXPECT_EQ(sendOne(*before), "127.0.0.2") << "a binding made before the choice";
    auto after = net.bindAny(&error);
    ASSERT_TRUE(after) << error;
    EXPECT_EQ(sendOne(*after), "127.0.0.2");

    // Not this host's (a documentation address): the system's choice.
    EXPECT_FALSE(net.setSourceAddress("192.0.2.1"));
    EXPECT_EQ(net.sourceAddress(), "");
    EXPECT_EQ(sendOne(*after), "127.0.0.1");
    EXPECT_FALSE(net.setSourceAddress("127.0.0"));
    EXPECT_TRUE(net.setSourceAddress(""));
    EXPECT_EQ(sendOne(*after), "127.0.0.1");
}
