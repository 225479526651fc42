// The caption log of a real input edition in a host of the test LAN: a
// start-up file turns the periodic check on at a minute and 30 lines; the
// lines a peer sends are saved and erased at the check, and what is left
// is saved again, under another name, when SIGTERM ends the program.
#include "host_tap.h"
#include "lan_host.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTextPort = 6711;

std::string line(int n)
{
    return (n < 10 ? "L0" : "L") + std::to_string(n);
}

std::string fileOf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// The log files of the folder that are not among known.
std::vector<fs::path> newLogFiles(const fs::path& folder, const std::set<fs::path>& known)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".txt" && !known.contains(e.path()))
            out.push_back(e.path());
    return out;
}

TEST(CaptionLogEndToEnd, APeriodicSaveThenTheExitSaveUnderAnotherName)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folderDir;
    ASSERT_TRUE(folderDir.isValid());
    const fs::path folder = folderDir.path().toStdString();
    ASSERT_TRUE(writeStartupFile(folder, "073:30:表示文の自動保存の行数\r\n074:1:表示文の自動保存の時間間隔\r\n"
                                         "075:on:表示文の自動保存をするか？\r\n"));

    const auto started = std::chrono::steady_clock::now();
    QProcess* p = lan.start(1, TestLan::binary("mirelo-belan"), TestLan::inFolder(folderDir.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(lan.waitForUdpPort(1, kTextPort)) << p->readAll().toStdString();
    // The peer speaks just after the start-up timer has applied the file.
    waitPastStartupTimer(started);

    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0);
    const sockaddr_in textPort = addressOf(lan.address(1), kTextPort);
    for (int n = 1; n <= 40; ++n) {
        sendTo(peer, textPort, line(n));
        // One at a time, so that they are read in the order sent.
        ASSERT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, kTextPort); }, kPatientMs, 5));
    }

    // The check a minute after the start-up timer finds 60 lines over 30:
    // the buffer as it stood goes to a file, then only its last 10 lines
    // stay.
    std::vector<fs::path> first;
    ASSERT_TRUE(waitUntil([&] { return !(first = newLogFiles(folder, {})).empty(); }, 2 * kPatientMs, 200))
        << p->readAll().toStdString();
    const double firstAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("first log file %.1f s after the start\n", firstAfter);
    ASSERT_EQ(first.size(), 1u);
    std::vector<std::string> expected{text::sj("文先頭　")};
    expected.resize(20);
    for (int n = 1; n <= 40; ++n)
        expected.push_back(line(n));
    // Written atomically: the file is whole once its name is there.
    EXPECT_EQ(fileBytes(first[0]), fileOf(expected));

    sendTo(peer, textPort, line(41));
    ASSERT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, kTextPort); }, kPatientMs, 5));
    ::close(peer);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0);

    std::vector<fs::path> second;
    ASSERT_TRUE(waitUntil([&] { return !(second = newLogFiles(folder, {first[0]})).empty(); }, kPatientMs, 100));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].filename(), first[0].filename());
    std::vector<std::string> continued{text::sj("継続保存")};
    continued.resize(21);
    for (int n = 31; n <= 41; ++n)
        continued.push_back(line(n));
    continued.push_back(text::sj("---Ｍｉｒｅｌｏ終了時自動保存---"));
    EXPECT_EQ(fileBytes(second[0]), fileOf(continued));
    EXPECT_EQ(fileBytes(first[0]), fileOf(expected)) << "the first file stays as it was";
}

} // namespace
} // namespace mirelo::testing
