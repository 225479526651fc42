// A real input edition under a flood of caption lines: host 2 sends 2000
// numbered lines a second to its text port for a minute, with the log kept
// (a start-up file ticks the save switch), so that every line it read is in
// the files it saves while the full display box lets its oldest lines go,
// and in its exit save. What the program must keep: every line it read, in
// order, in its files, the newest it read at the end of the exit save.
// What it could not read in time the kernel dropped unread, counted on the
// port: those two together are every line sent, so a line is never lost
// inside the program. The figures (lines dropped, where they fell) are
// told, not bounded: they follow the machine's load.
#include "host_tap.h"
#include "lan_host.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kTextPort = 6711;
constexpr int kLinesPerSecond = 2000;
constexpr auto kFlood = std::chrono::seconds(60);

std::string head()
{
    std::string t;
    for (int i = 0; i < 4; ++i)
        t += text::sj("字幕の一行がここに入ります。");
    return t + " ";
}

TEST(InputFloodEndToEnd, EveryLineReadIsInTheLogFilesAndTheRestTheKernelDropped)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folderDir;
    ASSERT_TRUE(folderDir.isValid());
    const fs::path folder = folderDir.path().toStdString();
    ASSERT_TRUE(writeStartupFile(folder, "075:on:表示文の自動保存をするか？\r\n"));
    const auto started = Clock::now();
    QProcess* p = lan.start(1, TestLan::binary("mirelo-belan"), TestLan::inFolder(folderDir.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(lan.waitForUdpPort(1, kTextPort)) << p->readAll().toStdString();
    // Past the start-up timer, which applies the file.
    waitPastStartupTimer(started, 1000);
    const qint64 pid = p->processId();
    const long dropsBefore = udpDrops(pid, kTextPort);

    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0);
    const sockaddr_in textPort = addressOf(lan.address(1), kTextPort);
    const std::string text = head();
    long sent = 0;
    const auto floodStart = Clock::now();
    for (auto at = floodStart; at < floodStart + kFlood; at += milliseconds(1)) {
        std::this_thread::sleep_until(at);
        const long due = std::chrono::duration_cast<milliseconds>(Clock::now() - floodStart).count() *
                         kLinesPerSecond / 1000;
        for (; sent < due; ++sent)
            sendTo(peer, textPort, text + std::to_string(sent));
    }
    ::close(peer);
    // The program reads what waits, then rests.
    ASSERT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, kTextPort); }, kPatientMs, 10));
    const long dropped = udpDrops(pid, kTextPort) - dropsBefore;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0);

    // The files by the moment they were written, then the lines they hold.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".txt")
            files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const fs::path& x, const fs::path& y) {
        return fs::last_write_time(x) < fs::last_write_time(y);
    });
    ASSERT_FALSE(files.empty());
    std::vector<long> read; // line numbers in the order the files hold them, once each
    std::set<long> seen;
    long newestOfExitSave = -1;
    for (const fs::path& f : files) {
        const std::string all = fileBytes(f);
        for (std::size_t at = 0; at < all.size();) {
            std::size_t end = all.find("\r\n", at);
            if (end == std::string::npos)
                end = all.size();
            const std::string line = all.substr(at, end - at);
            at = end + 2;
            if (line.rfind(text, 0) != 0)
                continue;
            const long n = std::stol(line.substr(text.size()));
            if (f == files.back())
                newestOfExitSave = n;
            if (seen.insert(n).second)
                read.push_back(n);
        }
    }
    // Where the lines the program never read fell: their first and last
    // numbers and how many of them were among the last second's.
    long firstMissing = -1, lastMissing = -1, missingAtEnd = 0;
    for (long n = 0; n < sent; ++n) {
        if (seen.contains(n))
            continue;
        if (firstMissing < 0)
            firstMissing = n;
        lastMissing = n;
        if (n >= sent - kLinesPerSecond)
            ++missingAtEnd;
    }
    std::printf("%ld lines sent, %zu in %zu log files, %ld dropped unread by the kernel; missing lines %ld to %ld, "
                "%ld of them in the last second; newest of the exit save %ld\n",
                sent, read.size(), files.size(), dropped, firstMissing, lastMissing, missingAtEnd, newestOfExitSave);
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end())) << "in the order sent";
    EXPECT_EQ(static_cast<long>(read.size()) + dropped, sent) << "every line read is in a file";
    EXPECT_EQ(newestOfExitSave, read.empty() ? -1 : read.back()) << "the newest line read ends the exit save";
}

} // namespace
} // namespace mirelo::testing
