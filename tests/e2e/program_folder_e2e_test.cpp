// Each program keeps its files in a folder of its own: two editions
// started from the same build folder, on two PCs that share one data home,
// each read their own start-up file and nothing of the other's.
#include "lan_host.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

void writeStartupFile(const fs::path& folder, const std::string& linesUtf8)
{
    fs::create_directories(folder);
    std::ofstream out(folder / text::toUtf8(text::sj("自動読込表示設定.dp9")), std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n" + linesUtf8);
}

TEST(EndToEnd, TwoEditionsFromOneBuildFolderKeepTheirOwnFiles)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    // Each program's data folder under the one data home: the display
    // edition's start-up file moves it to the second channel (100 ports
    // up), the input edition's to the third (200 up).
    const fs::path data = fs::path(lan.dataHome().toStdString()) / "mirelo";
    writeStartupFile(data / "mirelo-arvo-scoreboard", "801:1:チャンネル\r\n");
    writeStartupFile(data / "mirelo-belan", "801:2:チャンネル\r\n");

    QProcess* display = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"));
    QProcess* input = lan.start(2, TestLan::binary("mirelo-belan"));
    ASSERT_EQ(display->state(), QProcess::Running);
    ASSERT_EQ(input->state(), QProcess::Running);
    const QStringList ss{QStringLiteral("ss"), QStringLiteral("-uln")};
    // Five seconds after start each has applied its own file, and only it.
    EXPECT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":6811 "), QStringLiteral(":6812 ")}))
        << display->readAll().toStdString();
    EXPECT_TRUE(lan.waitForOutput(2, ss, {QStringLiteral(":6911 "), QStringLiteral(":6912 ")}))
        << input->readAll().toStdString();
    for (int host : {1, 2}) {
        QString sockets;
        lan.run({QStringLiteral("exec"), QString::number(host), QStringLiteral("ss"), QStringLiteral("-uln")},
                &sockets);
        EXPECT_FALSE(sockets.contains(QStringLiteral(":6711 "))) << host << sockets.toStdString();
        EXPECT_FALSE(sockets.contains(host == 1 ? QStringLiteral(":6911 ") : QStringLiteral(":6811 ")))
            << host << sockets.toStdString();
    }
    // The data home holds the two programs' folders and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);

    for (QProcess* p : {display, input}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

TEST(EndToEnd, AProgramMakesItsOwnDataFolderAtItsFirstStart)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    const fs::path folder = fs::path(lan.dataHome().toStdString()) / "mirelo" / "mirelo-belan";
    ASSERT_FALSE(fs::exists(folder));
    QProcess* p = lan.start(1, TestLan::binary("mirelo-belan"));
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6711 ")}))
        << p->readAll().toStdString();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
