#include "lan_host.h"

#include <gtest/gtest.h>

#include <csignal>

namespace mirelo::testing {
namespace {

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
         QStringLiteral(":6727"), QStringLiteral(":6733"), QStringLiteral(":6737"), QStringLiteral(":6738")},
        15000);
    EXPECT_TRUE(bound) << p->readAll().toStdString();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(10000)) << p->readAll().toStdString();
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
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6722")}, 15000))
        << first->readAll().toStdString();

    // The second instance on the same PC finds the lock taken and asks
    // whether to stop; nobody answers.
    QProcess* second = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"));
    ASSERT_EQ(second->state(), QProcess::Running);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    QString sockets;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-ulnp")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral("pid=%1,").arg(second->processId()))) << sockets.toStdString();

    ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
    ASSERT_TRUE(second->waitForFinished(5000)) << "still running after SIGTERM at the question";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(first->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
