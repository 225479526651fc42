// A real mirelo-arvo in a host of the test LAN. On the second channel its
// correction and pen ports have moved (6839, 6837); on the first, with its
// correction switch on (key 818), a scripted member's caption line and then
// its correction reach it, and the correction's telop maps on a real X
// screen; a correction from a host that is no member maps nothing.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

const QString kTelopTitle = QStringLiteral("ctrl.o");

void writeStartupFile(const QTemporaryDir& folder, const std::string& cp932Lines)
{
    std::ofstream out(fs::path(folder.path().toStdString()) / text::toUtf8(text::sj("自動読込表示設定.dp9")),
                      std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n") << cp932Lines;
}

TEST(LaterBuildEndToEnd, OnTheSecondChannelTheCorrectionAndPenPortsHaveMoved)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeStartupFile(folder, "801:1:ch\r\n");
    QProcess* p = lan.start(1, TestLan::binary("mirelo-arvo"), TestLan::inFolder(folder.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    const QStringList ss{QStringLiteral("ss"), QStringLiteral("-uln")};
    ASSERT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":6839"), QStringLiteral(":6837")}))
        << p->readAll().toStdString();
    QString out;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uln")}, &out);
    EXPECT_FALSE(out.contains(QStringLiteral(":6739 "))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral(":6737 "))) << out.toStdString();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(LaterBuildEndToEnd, AMembersCorrectionShowsItsTelopAndAStrangersShowsNothing)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024, false);
    TestLan lan(3);
    QTemporaryDir folder;
    ASSERT_TRUE(screen.ok() && lan.ok() && folder.isValid());
    writeStartupFile(folder, "818:true:x\r\n");
    QProcessEnvironment e = screen.programEnvironment();
    e.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
    QProcess* p = lan.start(1, TestLan::binary("mirelo-arvo"), e);
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();
    const std::string at = lan.address(1);
    ScriptedPartner member(lan.namespacePath(2));
    ScriptedPartner stranger(lan.namespacePath(3));
    ASSERT_TRUE(member.ok() && stranger.ok());
    ASSERT_TRUE(member.becomePartner(lan.address(2), at, kPatientMs));

    const qint64 pid = p->processId();
    waitUntilTaken(pid, 6711);
    member.sendTo(at, 6711, text::sj("これは入力部です"));
    waitUntilTaken(pid, 6711);
    waitUntilTaken(pid, 6739);
    stranger.sendTo(at, 6739, text::sj("入力部,にゅうりょくぶ,true,1,8"));
    waitUntilTaken(pid, 6739);
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kTelopTitle); }, 1500)) << "a stranger's telop showed";

    member.sendTo(at, 6739, text::sj("入力部,にゅうりょくぶ,true,1,8"));
    waitUntilTaken(pid, 6739);
    EXPECT_TRUE(screen.waitForWindow(kTelopTitle)) << "the member's correction showed no telop";

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
}

} // namespace
} // namespace mirelo::testing
