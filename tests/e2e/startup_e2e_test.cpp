#include "lan_host.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelo::testing {
namespace {

// Whether process pid, the program itself, sits in the event loop of a
// start-up question: its signal pipe (a socket pair) is made, which comes
// just before the start, and its main thread sleeps waiting for events.
// Nothing but a question waits for events before the windows exist.
bool waitsAtAQuestion(qint64 pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink(proc + "/exe", ec);
    if (ec || exe.filename() != "mirelo-arvo-scoreboard")
        return false;
    int sockets = 0;
    for (const auto& fd : std::filesystem::directory_iterator(proc + "/fd", ec)) {
        const auto target = std::filesystem::read_symlink(fd.path(), ec);
        sockets += !ec && target.string().starts_with("socket:");
    }
    std::ifstream wchan(proc + "/wchan");
    std::string waitsIn;
    wchan >> waitsIn;
    return sockets >= 2 && waitsIn.find("poll") != std::string::npos;
}

TEST(EndToEnd, ProgramBindsItsPortsAndStopsCleanlyOnSigterm)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* p = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_EQ(p->state(), QProcess::Running);
    const bool bound = lan.waitForOutput(
        1, {QStringLiteral("ss"), QStringLiteral("-uln")},
        {QStringLiteral(":6711"), QStringLiteral(":6714"), QStringLiteral(":6722"), QStringLiteral(":6724"),
         QStringLiteral(":6727"), QStringLiteral(":6733"), QStringLiteral(":6737"), QStringLiteral(":6738")});
    EXPECT_TRUE(bound) << p->readAll().toStdString();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(EndToEnd, SigtermAtTheSecondStartQuestionEndsThatInstanceBeforeAnySocket)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* first = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6722")}))
        << first->readAll().toStdString();

    // The second instance on the same PC finds the lock taken and asks
    // whether to stop; nobody answers.
    QProcess* second = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_EQ(second->state(), QProcess::Running);
    ASSERT_TRUE(waitUntil([&] { return waitsAtAQuestion(second->processId()); })) << "the second instance never asked";
    QString sockets;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-ulnp")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral("pid=%1,").arg(second->processId()))) << sockets.toStdString();

    ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
    ASSERT_TRUE(second->waitForFinished(kPatientMs)) << "still running after SIGTERM at the question";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(kPatientMs));
    EXPECT_EQ(first->exitCode(), 0);
}

TEST(EndToEnd, TheStartupSettingsFileIsInForceOnceTheStartupTimerHasRun)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    // The program's folder holds a start-up file that moves it to the
    // second channel: its sockets then sit 100 ports up.
    const char* program = "mirelo-arvo-scoreboard";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
        out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n275:4:縁取り表示の縁取りの厚さ\r\n801:1:チャンネル\r\n"
                        "802:1:班\r\n166:host1:自分のパソコンのホスト名（最後に書く）\r\n");
    }
    QProcess* p = lan.start(1, TestLan::binary(program), TestLan::inFolder(folder.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    const QStringList ss{QStringLiteral("ss"), QStringLiteral("-uln")};
    ASSERT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":6711")})) << p->readAll().toStdString();
    // Five seconds after start the file is applied.
    EXPECT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":6811"), QStringLiteral(":6812")}))
        << p->readAll().toStdString();
    QString sockets;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uln")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral(":6711 "))) << sockets.toStdString();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
