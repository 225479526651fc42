// A real program whose program folder is read-only, under a storm of slide
// pages alternating with caption lines from another host: it keeps
// answering member searches and its memory stays flat.
//
// Running as root, a folder's mode bits stop no write; the folder is made
// read-only by a read-only bind mount of itself, in a mount namespace of
// the program's own (the lan tool's exec gives it one), so nothing of it
// is seen outside. The other host's sockets are made inside that host's
// network namespace, by a thread that enters it only while it makes them.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;

bool runs(qint64 pid, const std::string& name)
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return !ec && exe.filename() == name;
}

bool waitUntilRuns(qint64 pid, const std::string& name)
{
    return waitUntil([&] { return runs(pid, name); }, 10000, 10);
}

// A memory figure of a process from its status ("VmRSS", "VmStk"), in kB;
// 0 when it is gone.
long statusKb(qint64 pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// The storm after the memory has settled, and what each pair leaves in the
// display box: the blank rows of a screen of six rows and the line.
constexpr long kPairsAfterSettling = 5000;
constexpr long kRowsPerPair = 6 + 1;
// What a row of the box may cost at most: its text, its block and layout in
// the text widget and their share of the widget's tables.
constexpr long kBytesPerRow = 1024;
// The sender waits while a queue of the program holds more than this: far
// below the default receive buffer (208 kB), so that nothing is dropped.
constexpr long kQueuedBytes = 32 * 1024;

// UDP sockets of the host that process pid lives in.
class HostSockets {
public:
    explicit HostSockets(qint64 pid)
    {
        const std::string host = "/proc/" + std::to_string(pid) + "/ns/net";
        send_ = udpSocketIn(host, 0);
        answers_ = udpSocketIn(host, 6718); // the answer port
    }
    ~HostSockets()
    {
        for (int fd : {send_, answers_})
            if (fd >= 0)
                ::close(fd);
    }
    bool ok() const { return send_ >= 0 && answers_ >= 0; }

    void sendTo(const std::string& address, int port, const std::string& bytes) const
    {
        testing::sendTo(send_, addressOf(address, port), bytes);
    }

    // A member search to address and its answer, within timeoutMs.
    bool searchAnswered(const std::string& own, const std::string& address, int timeoutMs) const
    {
        return answerLatency(own, address, timeoutMs).has_value();
    }

    // How long a member search to address waited for its answer; nothing
    // when none came within timeoutMs.
    std::optional<std::chrono::milliseconds> answerLatency(const std::string& own, const std::string& address,
                                                           int timeoutMs) const
    {
        char buf[2048];
        while (::recv(answers_, buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
        const auto sentAt = Clock::now();
        sendTo(address, 6722, own + ",pc2,Req,1");
        const std::string expected = address + "," + own + ",pc1,Ans";
        const auto until = sentAt + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < until) {
            pollfd p{answers_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::recv(answers_, buf, sizeof buf, 0);
            if (n > 0 && std::string(buf, static_cast<std::size_t>(n)) == expected)
                return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt);
        }
        return std::nullopt;
    }

private:
    int send_ = -1;
    int answers_ = -1;
};

// Mount options of the mount at path, as the process sees it.
std::string mountOptionsSeenBy(qint64 pid, const std::string& path)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/mountinfo");
    std::string line, options;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string id, parent, dev, root, point, opts;
        f >> id >> parent >> dev >> root >> point >> opts;
        if (point == path)
            options = opts; // the last mount on the path is the one in force
    }
    return options;
}

TEST(EndToEnd, ReadOnlyProgramFolderSurvivesSlidesAlternatingWithCaptionLines)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v unshare >/dev/null")}) != 0)
        GTEST_SKIP() << "unshare (util-linux) is not installed";
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QString ip1, ip2;
    lan.run({QStringLiteral("ip"), QStringLiteral("1")}, &ip1);
    lan.run({QStringLiteral("ip"), QStringLiteral("2")}, &ip2);
    const std::string a = ip1.trimmed().toStdString(), b = ip2.trimmed().toStdString();

    // The program in a folder of its own, started by a script beside it
    // that makes the folder read-only first.
    const char* program = "mirelo-arvo-scoreboard";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(TestLan::binary(program), folder + QStringLiteral("/") + QString::fromUtf8(program)));
    const QString script = scratch.filePath(QStringLiteral("run-read-only.sh"));
    {
        std::ofstream out(script.toStdString());
        out << "#!/bin/sh\nset -e\nd='" << folder.toStdString() << "'\n"
            << "exec unshare -m --propagation private sh -c '"
               "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\" \"$0\" && exec \"$0/"
            << program << "\"' \"$d\"\n";
    }
    ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner));

    QProcess* p1 = lan.start(1, script, TestLan::inFolder(folder, screen.programEnvironment()));
    ASSERT_TRUE(waitUntilRuns(p1->processId(), program)) << p1->readAll().toStdString();
    const qint64 pid = p1->processId();
    const std::string options = mountOptionsSeenBy(pid, folder.toStdString());
    ASSERT_EQ(options.rfind("ro", 0), 0u) << "program folder mounted " << options;
    EXPECT_EQ(mountOptionsSeenBy(::getpid(), folder.toStdString()), "") << "the mount stays in the program's namespace";

    QProcess* holder = lan.start(2, QStringLiteral("/bin/cat")); // keeps host 2 alive for its sockets
    ASSERT_TRUE(waitUntilRuns(holder->processId(), "cat"));
    HostSockets host2(holder->processId());
    ASSERT_TRUE(host2.ok());

    // Past the start-up timer (the splash is gone): the program folder is
    // the program's own.
    ASSERT_TRUE(screen.waitPastStartup()) << p1->readAll().toStdString();
    ASSERT_TRUE(host2.searchAnswered(b, a, 3000));

    const long dropsBefore = udpDrops(pid, 6733) + udpDrops(pid, 6711);
    auto storm = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            host2.sendTo(a, 6733, "slide page " + std::to_string(i));
            host2.sendTo(a, 6711, "line " + std::to_string(i));
            // Paced by the program: the next pair goes once its queues have
            // room to spare, so that its receive buffers take every pair
            // however slowly a busy machine lets it read.
            ASSERT_TRUE(waitUntilTaken(pid, 6733, kQueuedBytes)) << "the program stopped reading slide pages";
            ASSERT_TRUE(waitUntilTaken(pid, 6711, kQueuedBytes)) << "the program stopped reading caption lines";
        }
    };
    // A first thousand pairs, then the memory it settled at; then the
    // storm goes on and the memory must not follow it.
    storm(0, 1000);
    ASSERT_TRUE(host2.searchAnswered(b, a, 10000)) << "no answer after 1000 pairs";
    const long settledKb = statusKb(pid, "VmRSS");
    ASSERT_GT(settledKb, 0);
    storm(1000, kPairsAfterSettling);
    ASSERT_TRUE(host2.searchAnswered(b, a, 10000)) << "no answer after 6000 pairs";
    EXPECT_EQ(udpDrops(pid, 6733) + udpDrops(pid, 6711), dropsBefore) << "every pair was read";
    const long afterKb = statusKb(pid, "VmRSS");
    const long stackKb = statusKb(pid, "VmStk");
    RecordProperty("rss_kb_after_1000_pairs", static_cast<int>(settledKb));
    RecordProperty("rss_kb_after_6000_pairs", static_cast<int>(afterKb));
    RecordProperty("stack_kb_after_6000_pairs", static_cast<int>(stackKb));
    // What grows is the display box: every pair, all of them read, leaves
    // in it the blank rows of the return to live captions and the line,
    // each row a block of the text widget with its layout, about 700 bytes
    // as measured (24 656 kB for the 35 000 rows of 5000 pairs). The rows
    // are short, so the box's limit never bounds them before the periodic
    // trim, ten minutes on. Boxes nested in boxes grow it several times as
    // fast, and the main thread's stack with every level (more than a
    // megabyte at this count).
    EXPECT_LT(afterKb - settledKb, kPairsAfterSettling * kRowsPerPair * kBytesPerRow / 1024)
        << settledKb << " kB after 1000 pairs, " << afterKb << " kB after 6000";
    EXPECT_LT(stackKb, 512) << "main thread's stack: loops nested in loops";
    EXPECT_TRUE(runs(pid, program));

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(p1->waitForFinished(10000)) << p1->readAll().toStdString();
    EXPECT_EQ(p1->exitStatus(), QProcess::NormalExit) << p1->readAll().toStdString();
    EXPECT_EQ(p1->exitCode(), 0);
    holder->closeWriteChannel(); // cat ends at the end of its input
    holder->waitForFinished(5000);
}

// A stranger sends fifty slide pages a second, each followed by a caption
// line, to a program whose folder takes the switch file: every slide page
// takes the screen and every line gives it back, and still each member
// search is answered at once. Searches go every quarter of a second from
// the same host, through the storm and after it.
TEST(EndToEnd, SearchesStayPromptUnderFiftySlidePagesASecondWithCaptionLines)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1), b = lan.address(2);

    // The program in a folder of its own, which receives the switch file.
    const char* program = "mirelo-arvo-scoreboard";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcess* p1 =
        lan.start(1, TestLan::binary(program), TestLan::inFolder(scratch.path(), screen.programEnvironment()));
    ASSERT_TRUE(waitUntilRuns(p1->processId(), program)) << p1->readAll().toStdString();
    const qint64 pid = p1->processId();
    QProcess* holder = lan.start(2, QStringLiteral("/bin/cat"));
    ASSERT_TRUE(waitUntilRuns(holder->processId(), "cat"));
    HostSockets host2(holder->processId());
    ASSERT_TRUE(host2.ok());
    // Past the start-up timer (the splash is gone), so that the scroll runs
    // as it does in use.
    ASSERT_TRUE(screen.waitPastStartup()) << p1->readAll().toStdString();
    ASSERT_TRUE(host2.searchAnswered(b, a, 5000)) << "the program does not answer at all";

    // A first slide page writes the look; a second name for the file then
    // tells whether the storm wrote it again (a write replaces the file
    // under its name and leaves the witness alone).
    const std::filesystem::path switchFile =
        std::filesystem::path(scratch.path().toStdString()) / "リアル・スライド切替.dp9";
    host2.sendTo(a, 6733, "first slide page");
    host2.sendTo(a, 6711, "first line");
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::is_regular_file(switchFile); }, 10000, 20));
    // The program takes its datagrams one at a time on one thread: once a
    // search sent after the line is answered, the line has been taken and
    // any write it makes is done.
    ASSERT_TRUE(host2.searchAnswered(b, a, 5000)) << "no answer after the first line";
    const std::filesystem::path witness = std::filesystem::path(scratch.path().toStdString()) / "witness";
    std::filesystem::create_hard_link(switchFile, witness);

    constexpr int kPairsPerSecond = 50;
    constexpr auto kStorm = std::chrono::seconds(20);
    constexpr auto kAnswerWithin = std::chrono::milliseconds(100);
    constexpr auto kAnswerAtTheLatest = std::chrono::milliseconds(500);
    const auto stormStart = Clock::now();
    const auto stormEnd = stormStart + kStorm;
    // The storm from a thread of its own, at its pace whatever the searches
    // wait; the sockets serve both, each call being one datagram.
    std::thread storm([&] {
        int i = 0;
        for (auto at = stormStart; at < stormEnd; at += std::chrono::milliseconds(1000 / kPairsPerSecond), ++i) {
            std::this_thread::sleep_until(at);
            host2.sendTo(a, 6733, "slide page " + std::to_string(i));
            host2.sendTo(a, 6711, "line " + std::to_string(i));
        }
    });
    std::vector<std::optional<std::chrono::milliseconds>> latencies;
    int duringStorm = 0;
    for (auto at = stormStart + std::chrono::milliseconds(125); at < stormEnd + std::chrono::seconds(2);
         at += std::chrono::milliseconds(250)) {
        std::this_thread::sleep_until(std::max(at, Clock::now()));
        duringStorm += Clock::now() < stormEnd ? 1 : 0;
        latencies.push_back(host2.answerLatency(b, a, 2000));
    }
    storm.join();

    std::ostringstream report;
    report << "answer latencies (ms):";
    for (const auto& l : latencies)
        report << ' ' << (l ? std::to_string(l->count()) : std::string("none"));
    std::cout << report.str() << std::endl;
    RecordProperty("slide_storm", report.str());
    EXPECT_GE(duringStorm, 70);
    // Three answers in four within the bound, and none far beyond it: on a
    // machine busy with other work (CI runs tests side by side) a single
    // answer may wait for the processor, which says nothing of the program.
    std::size_t prompt = 0;
    for (const auto& l : latencies) {
        ASSERT_TRUE(l.has_value()) << "a search got no answer. " << report.str();
        prompt += *l <= kAnswerWithin ? 1 : 0;
        EXPECT_LE(*l, kAnswerAtTheLatest) << report.str();
    }
    EXPECT_GE(prompt * 4, latencies.size() * 3) << report.str();
    // The look never changed, so the file written before the storm stayed.
    EXPECT_EQ(std::filesystem::hard_link_count(switchFile), 2u) << "the storm wrote the switch file again";
    std::ifstream written(switchFile, std::ios::binary);
    std::string header;
    std::getline(written, header);
    EXPECT_EQ(header, text::sj("999:＜番号付き表示設定ファイル２＞") + "\r");
    EXPECT_TRUE(runs(pid, program));

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(p1->waitForFinished(10000)) << p1->readAll().toStdString();
    EXPECT_EQ(p1->exitStatus(), QProcess::NormalExit) << p1->readAll().toStdString();
    EXPECT_EQ(p1->exitCode(), 0);
    holder->closeWriteChannel();
    holder->waitForFinished(5000);
}

} // namespace
} // namespace mirelo::testing
