// A real program under a flood of caption lines. Host 2 sends 2000
// distinct, numbered lines a second to the text port of the program on
// host 1 for a minute; meanwhile host 3 searches for members every half
// second and times each answer. What the program must keep, whatever share
// of the CPU it gets: every search answered within half a second, during
// the flood and after it; the newest line on the screen within three
// seconds of the last datagram (more lines waiting than a screenful pass
// by unscrolled), the screen at rest on it a line later; its memory flat
// while its display box fills and lets its oldest lines go; and a clean
// close. How many lines the kernel dropped
// unread and the CPU the flood took are reported, not bounded: they follow
// the machine's load. What the screen then shows line by line is the
// scenario tests' (flood_test.cpp, scroll_flood_test.cpp).
//
// The screen is offscreen, so the test sees the scroll come to rest from
// outside: while lines scroll in, the main thread wakes for every tick of
// the scroll timer (30 ms); at rest it sleeps but for a search now and
// then. The test itself is hosts 2 and 3: it opens a UDP socket inside
// each one's network namespace, so no program but the one under test runs.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kTextPort = 6711;
constexpr int kAnswerPort = 6718;
constexpr int kSearchPort = 6722;
constexpr int kLinesPerSecond = 2000;
constexpr auto kFlood = std::chrono::seconds(60);
constexpr auto kAfterFlood = std::chrono::seconds(6);
// From the last datagram to the newest line on the screen: it is the last
// of the screenful that scrolls in, on the screen from the moment it starts
// to come in, and at rest one line later (eight rows of thirteen ticks on
// this screen: in from 2.7 s, at rest by 3.1 s).
constexpr auto kNewestLineWithin = std::chrono::seconds(3);
constexpr auto kOneLineMore = milliseconds(500);
// The scroll's ticks come late on a machine busy with other work (CI runs
// tests side by side): allowance for them, still well short of the tens of
// seconds a backlog would take to scroll in.
constexpr auto kBusyMachineTicks = milliseconds(1500);
constexpr auto kSearchEvery = milliseconds(500);
constexpr auto kAnswerWithin = milliseconds(500);
// How long a search waits for its answer at all, so that a late answer is
// measured rather than taken for the next search's.
constexpr auto kAnswerGivenUp = milliseconds(3000);

// The text of the next datagram on fd that starts with prefix, waiting
// until the deadline.
std::optional<std::string> receiveStartingWith(int fd, const std::string& prefix, Clock::time_point until)
{
    char buf[2048];
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
        if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0 && std::string(buf, static_cast<std::size_t>(n)).rfind(prefix, 0) == 0)
            return std::string(buf, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

void drain(int fd)
{
    char buf[2048];
    while (::recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
}

// Resident memory of process pid in kB (VmRSS), 0 when unknown.
long residentKb(qint64 pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// CPU seconds process pid has used (user and system).
double cpuSeconds(qint64 pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends with the last ")": state is
    // field 3, utime and stime fields 14 and 15.
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Datagrams the kernel of host i dropped on a UDP port because the socket's
// receive queue was full (the program did not read them in time); -1 when
// no socket is bound to the port.
long droppedOnPort(const TestLan& lan, int host, int port)
{
    QString table;
    lan.run({QStringLiteral("exec"), QString::number(host), QStringLiteral("cat"), QStringLiteral("/proc/net/udp")},
            &table);
    const QString hexPort = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QString& line : table.split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // sl, local address, remote address, ..., drops last.
        if (f.size() >= 13 && f[1].endsWith(hexPort))
            return f.last().toLong();
    }
    return -1;
}

// The main thread of process pid: its voluntary context switches (each a
// sleep in the event loop) and its CPU in clock ticks.
struct ThreadSample {
    Clock::time_point at;
    long sleeps = 0;
    long ticks = 0;
};

ThreadSample mainThreadOf(qint64 pid)
{
    ThreadSample s;
    s.at = Clock::now();
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    std::ifstream status(task + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            s.sleeps = std::stol(line.substr(24));
    std::ifstream in(task + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15)
            s.ticks += std::stol(field);
    return s;
}

// The first moment from which the main thread rests for half a second:
// fewer sleeps than half the scroll ticks would make, and little CPU (not
// busy reading a backlog either). Nothing when it never rests.
std::optional<Clock::time_point> restsFrom(const std::vector<ThreadSample>& samples, Clock::time_point from)
{
    const long tickRate = ::sysconf(_SC_CLK_TCK);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].at < from)
            continue;
        for (std::size_t j = i + 1; j < samples.size(); ++j) {
            if (samples[j].at - samples[i].at < milliseconds(500))
                continue;
            const auto span = std::chrono::duration_cast<milliseconds>(samples[j].at - samples[i].at).count();
            const long sleeps = samples[j].sleeps - samples[i].sleeps;
            const long ticks = samples[j].ticks - samples[i].ticks;
            if (sleeps * 30 * 2 < span && ticks * 1000 < span * tickRate / 10)
                return samples[i].at;
            break;
        }
    }
    return std::nullopt;
}

struct Search {
    Clock::time_point sentAt;
    bool duringFlood = false;
    std::optional<milliseconds> latency;
};

TEST(EndToEnd, SearchesAreAnsweredPromptlyUnderAFloodOfCaptionLines)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QString ip1q, ip3q;
    lan.run({QStringLiteral("ip"), QStringLiteral("1")}, &ip1q);
    lan.run({QStringLiteral("ip"), QStringLiteral("3")}, &ip3q);
    const std::string ip1 = ip1q.trimmed().toStdString(), ip3 = ip3q.trimmed().toStdString();

    const char* program = "mirelo-arvo-scoreboard";
    QProcess* p = lan.start(1, TestLan::binary(program), screen.programEnvironment());
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")},
                                  {QStringLiteral(":6711"), QStringLiteral(":6722")}, 15000))
        << p->readAll().toStdString();
    ASSERT_TRUE(runsProgram(p->processId(), program));
    // Past the start-up timer (the splash is gone), so that the scroll runs
    // as it does in use.
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();

    const int sender = udpSocketIn(lan.namespacePath(2), 0);
    const int searcher = udpSocketIn(lan.namespacePath(3), kAnswerPort);
    ASSERT_GE(sender, 0) << "no socket in host 2";
    ASSERT_GE(searcher, 0) << "no socket in host 3";
    const sockaddr_in textPort = addressOf(ip1, kTextPort);
    const sockaddr_in searchPort = addressOf(ip1, kSearchPort);

    const long rssBefore = residentKb(p->processId());
    const long dropsBefore = droppedOnPort(lan, 1, kTextPort);
    ASSERT_GE(dropsBefore, 0) << "no socket on the text port of host 1";
    const double cpuBefore = cpuSeconds(p->processId());
    std::atomic<long> linesSent{0};
    Clock::time_point lastSentAt;
    std::atomic<long> rssDuring{0};
    std::atomic<long> rssFirstHalf{0};
    const auto floodStart = Clock::now();
    const auto floodEnd = floodStart + kFlood;
    std::thread flood([&] {
        // Two lines each millisecond, caught up after any delay of ours.
        // About 120 bytes a line: the display box (640 kB) is full within
        // three seconds and lets its oldest lines go several times over.
        std::string text;
        for (int i = 0; i < 4; ++i)
            text += text::sj("字幕の一行がここに入ります。");
        long n = 0;
        int ms = 0;
        for (auto at = floodStart; at < floodEnd; at += milliseconds(1), ++ms) {
            std::this_thread::sleep_until(at);
            const long due = std::chrono::duration_cast<milliseconds>(Clock::now() - floodStart).count() *
                             kLinesPerSecond / 1000;
            for (; n < due; ++n)
                sendTo(sender, textPort, text + " " + std::to_string(n));
            if (ms % 100 == 0) {
                const long rss = residentKb(p->processId());
                rssDuring = std::max(rssDuring.load(), rss);
                if (at - floodStart < kFlood / 2)
                    rssFirstHalf = std::max(rssFirstHalf.load(), rss);
            }
        }
        linesSent = n;
        lastSentAt = Clock::now();
    });
    // The main thread, sampled through the flood and after it.
    std::vector<ThreadSample> samples;
    std::thread sampler([&] {
        for (auto at = floodStart; at < floodEnd + kAfterFlood; at += milliseconds(50)) {
            std::this_thread::sleep_until(at);
            samples.push_back(mainThreadOf(p->processId()));
        }
    });

    // Searches every half second through the flood and after it.
    const std::string search = ip3 + ",pc3,Req,1";
    const std::string answerPrefix = ip1 + "," + ip3 + ",";
    std::vector<Search> searches;
    for (auto at = floodStart + milliseconds(250); at < floodEnd + kAfterFlood; at += kSearchEvery) {
        std::this_thread::sleep_until(std::max(at, Clock::now()));
        drain(searcher);
        Search s;
        s.sentAt = Clock::now();
        s.duringFlood = s.sentAt < floodEnd;
        sendTo(searcher, searchPort, search);
        if (receiveStartingWith(searcher, answerPrefix, s.sentAt + kAnswerGivenUp))
            s.latency = std::chrono::duration_cast<milliseconds>(Clock::now() - s.sentAt);
        searches.push_back(s);
    }
    flood.join();
    sampler.join();
    const std::optional<Clock::time_point> restAt = restsFrom(samples, lastSentAt);
    const std::optional<Clock::time_point> restDuringFlood = restsFrom(samples, floodStart + std::chrono::seconds(5));
    const long rssAfter = residentKb(p->processId());
    const long dropped = droppedOnPort(lan, 1, kTextPort) - dropsBefore;
    const double cpu = cpuSeconds(p->processId()) - cpuBefore;

    std::ostringstream report;
    report << linesSent << " lines sent in " << std::chrono::duration_cast<milliseconds>(kFlood).count()
           << " ms; answer latencies (ms):";
    for (const Search& s : searches)
        report << ' ' << (s.latency ? std::to_string(s.latency->count()) : std::string("none"))
               << (s.duringFlood ? "" : "*");
    report << " (* after the flood); newest line at rest "
           << (restAt ? std::to_string(std::chrono::duration_cast<milliseconds>(*restAt - lastSentAt).count()) + " ms"
                      : std::string("never"))
           << " after the last datagram; " << dropped << " lines dropped unread; " << cpu << " s of CPU; VmRSS kB: "
           << rssBefore << " before, " << rssFirstHalf << " at most in the first half, " << rssDuring
           << " at most during, " << rssAfter << " after";
    std::cout << report.str() << std::endl;
    RecordProperty("flood", report.str());

    EXPECT_GE(linesSent, kLinesPerSecond * 9 * std::chrono::duration_cast<std::chrono::seconds>(kFlood).count() / 10)
        << "the sender could not keep the pace";
    // The screen comes to rest on the newest line soon after the flood:
    // none of the backlog the flood left scrolls in. A rest seen during the
    // flood is only told: on a machine busy with other work a starved
    // thread looks the same from outside.
    if (restDuringFlood && *restDuringFlood < lastSentAt)
        std::cout << "the scroll looked at rest during the flood" << std::endl;
    ASSERT_TRUE(restAt.has_value()) << report.str();
    EXPECT_LE(*restAt - lastSentAt, kNewestLineWithin + kOneLineMore + kBusyMachineTicks) << report.str();
    int during = 0, after = 0;
    for (const Search& s : searches) {
        (s.duringFlood ? during : after)++;
        ASSERT_TRUE(s.latency.has_value()) << "a search got no answer. " << report.str();
        EXPECT_LE(*s.latency, kAnswerWithin) << report.str();
    }
    EXPECT_GE(during, 18 * std::chrono::duration_cast<std::chrono::seconds>(kFlood).count() / 10);
    EXPECT_GE(after, 3);
    // The display box is bounded (it lets its oldest lines go): once it is
    // full, the flood adds next to nothing. Before, it may add the box's
    // text and its rows, with the widget that mirrors them.
    const long rssMost = std::max(rssDuring.load(), rssAfter);
    EXPECT_LT(rssMost - rssFirstHalf, 16 * 1024) << report.str();
    EXPECT_LT(rssMost - rssBefore, 64 * 1024) << report.str();

    ::close(sender);
    ::close(searcher);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(10000)) << "still running after SIGTERM";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
