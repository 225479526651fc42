// The real mirelo-belan answering address scans on the probe port, seen by
// bare peers on other hosts of the test LAN: which requests it answers,
// where the answer goes and what it says, and where the port sits on the
// second channel.
#include "host_tap.h"
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

const char* const kProgram = "mirelo-belan";
// The own name the start-up file gives, in the program's own code page.
const std::string kOwnName = text::sj("入力一号");

// A program folder of its own with a start-up file holding the given
// lines, the own name last.
void startupFileIn(const QTemporaryDir& folder, const std::string& settingsUtf8)
{
    std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n" + settingsUtf8 + "166:入力一号:自分のパソコンのホスト名（最後に書く）\r\n");
}

// The payload of the first datagram that arrives on fd before the deadline.
std::string receiveOne(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return {};
    char buf[2048];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string scanRequestFrom(const std::string& address) { return text::sj("Req,3,2,相手,") + address; }

// A valid request from address of exactly size bytes: a sixth field,
// which the receiver ignores, makes up the length.
std::string paddedRequestFrom(const std::string& address, std::size_t size)
{
    std::string r = scanRequestFrom(address) + ",";
    r.append(size - r.size(), 'x');
    return r;
}

// What host 1 sent on the probe port, as its own interface saw it: the
// address it went to and the text.
std::vector<std::pair<std::string, std::string>> probePortSends(const std::vector<Seen>& seen)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Seen& s : seen)
        if (s.outgoing && s.toPort == 6714)
            out.emplace_back(s.to, s.payload);
    return out;
}

TEST(InternetScanEndToEnd, AnswersOnlyAFittingRequestThatNamesItsRealSender)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(4);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string host1 = lan.address(1), host2 = lan.address(2), host3 = lan.address(3),
                      host4 = lan.address(4);
    // Host 2 is the peer under test; host 3 is the third party a request may
    // name; host 4 sends a valid request after each of host 2's refused
    // ones: once host 4's answer has left host 1, host 2's request, which
    // came first, has been handled, and any answer it got is on the wire
    // before host 4's.
    const int peer = udpSocketIn(lan.namespacePath(2), 6714);
    const int named = udpSocketIn(lan.namespacePath(3), 6714);
    const int marker = udpSocketIn(lan.namespacePath(4), 6714);
    ASSERT_GE(peer, 0);
    ASSERT_GE(named, 0);
    ASSERT_GE(marker, 0);

    startupFileIn(folder, "");
    QProcess* p = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6714")}))
        << p->readAll().toStdString();
    ASSERT_TRUE(waitUntil([&] { return runsProgram(p->processId(), kProgram); }));
    HostTap tap(p->processId());
    ASSERT_TRUE(tap.ok());

    const sockaddr_in probePort = addressOf(host1, 6714);
    // No global address is set: the answer's last field stays empty.
    const std::string answer = "Ans,1,1," + kOwnName + ",";

    // A request that names its sender is answered there, on the probe port;
    // so is one exactly below the size that is dropped.
    for (const int fd : {peer, named}) {
        const std::string self = fd == peer ? host2 : host3;
        sendTo(fd, probePort, scanRequestFrom(self));
        EXPECT_EQ(receiveOne(fd, kPatientMs), answer) << "from " << self;
    }
    sendTo(peer, probePort, paddedRequestFrom(host2, 1023));
    EXPECT_EQ(receiveOne(peer, kPatientMs), answer) << "a request of 1023 bytes";

    const struct {
        const char* what;
        std::string request;
    } unanswered[] = {
        {"field 5 names another host", scanRequestFrom(host3)},
        {"ten fields", scanRequestFrom(host2) + ",a,b,c,d,e"},
        {"1024 bytes", paddedRequestFrom(host2, 1024)},
    };
    for (const auto& c : unanswered) {
        std::vector<Seen> seen;
        tap.drain(seen);
        seen.clear();
        sendTo(peer, probePort, c.request);
        sendTo(marker, probePort, scanRequestFrom(host4));
        ASSERT_TRUE(tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen,
                                         [&](const std::vector<Seen>& v) { return !probePortSends(v).empty(); }))
            << c.what << ": the marker's request was never answered";
        const std::vector<std::pair<std::string, std::string>> only{{host4, answer}};
        EXPECT_EQ(probePortSends(seen), only) << c.what;
        EXPECT_EQ(receiveOne(marker, kPatientMs), answer) << c.what;
    }
    // Nothing at all reached the peer or the host it named.
    EXPECT_EQ(receiveOne(peer, 0), "");
    EXPECT_EQ(receiveOne(named, 0), "");
    for (const int fd : {peer, named, marker})
        ::close(fd);

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(InternetScanEndToEnd, OnTheSecondChannelTheProbePortSitsAHundredUpAndTheAnswerSaysSo)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int peer = udpSocketIn(lan.namespacePath(2), 6814);
    ASSERT_GE(peer, 0);
    startupFileIn(folder, "801:1:チャンネル\r\n");
    QProcess* p = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    // The start-up timer moves the ports once it has read the file.
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6814")}))
        << p->readAll().toStdString();
    QString sockets;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uln")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral(":6714 "))) << sockets.toStdString();

    const std::string host2 = lan.address(2);
    sendTo(peer, addressOf(lan.address(1), 6814), scanRequestFrom(host2));
    EXPECT_EQ(receiveOne(peer, kPatientMs), "Ans,2,1," + kOwnName + ",");
    ::close(peer);

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
