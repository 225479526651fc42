// A real display edition on its dual-start channel, as it runs beside an
// input edition on the same PC, in a host of the test LAN: another host
// that speaks to its ports is not heard (its member search goes
// unanswered), while this PC's own loopback is (a remote batch from
// 127.0.0.1 writes the settings file it names).
#include "host_tap.h"
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

// The dual-start ports (base + 1200) the test speaks to.
constexpr int kDualText = 7911, kDualMonitor = 7912, kDualAnswer = 7918, kDualSearch = 7922, kDualEdit = 7923;

TEST(DualStartEndToEnd, ADisplayEditionOnTheDualStartChannelHearsThisPcAndNoOtherHost)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string here = lan.address(1), there = lan.address(2);

    // The program in a folder of its own, with a start-up file that puts
    // it on the dual-start channel ("2重起動用", index 12).
    const char* program = "mirelo-arvo-scoreboard";
    QTemporaryDir folderDir;
    ASSERT_TRUE(folderDir.isValid());
    const fs::path folder = folderDir.path().toStdString();
    {
        std::ofstream out(folder / text::toUtf8(text::sj("自動読込表示設定.dp9")), std::ios::binary);
        out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n801:12:チャンネル\r\n");
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folderDir.path());
    QProcess* p = lan.start(1, TestLan::binary(program), TestLan::inFolder(folderDir.path(), env));
    ASSERT_EQ(p->state(), QProcess::Running);
    const QStringList ss{QStringLiteral("ss"), QStringLiteral("-uln")};
    ASSERT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":%1").arg(kDualSearch), QStringLiteral(":%1").arg(kDualMonitor)}))
        << p->readAll().toStdString();

    // The other host asks to be a member, writes a line and clears the
    // screen; its socket on the answer port would hear the answer.
    const int stranger = udpSocketIn(lan.namespacePath(2), kDualAnswer);
    ASSERT_GE(stranger, 0);
    sendTo(stranger, addressOf(here, kDualSearch), there + ",stranger,Req,1");
    sendTo(stranger, addressOf(here, kDualText), "stranger's line");
    sendTo(stranger, addressOf(here, kDualEdit), "cls");
    ASSERT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, kDualSearch); }, kPatientMs, 20))
        << "the program never read the search request";

    // This PC's loopback: a remote batch that saves the settings as a file.
    const int local = udpSocketIn(lan.namespacePath(1), 0);
    ASSERT_GE(local, 0);
    const sockaddr_in monitor = addressOf("127.0.0.1", kDualMonitor);
    for (const std::string& line : {text::sj("$set$999:＜番号付き表示設定ファイル２＞"),
                                    text::sj("$set$615:heard.dp9:設定の保存"), std::string("$end$")}) {
        sendTo(local, monitor, line);
        ASSERT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, kDualMonitor); }, kPatientMs, 5));
    }
    const fs::path heard = folder / "heard.dp9";
    EXPECT_TRUE(waitUntil([&] { return fs::exists(heard); })) << "the batch from 127.0.0.1 was not applied: "
                                                              << p->readAll().toStdString();

    // Handled in the order it came: by now an answer would have been sent.
    char answer[512];
    const ssize_t got = ::recv(stranger, answer, sizeof answer, MSG_DONTWAIT);
    EXPECT_LT(got, 0) << "the other host was answered: " << std::string(answer, got > 0 ? static_cast<std::size_t>(got) : 0);
    // The file written from the loopback's batch holds the dual-start
    // channel it was heard on.
    std::ifstream saved(heard, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(bytes.find("801:12:"), std::string::npos) << text::toUtf8(bytes);

    ::close(stranger);
    ::close(local);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
