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

} // namespace
} // namespace mirelo::testing
