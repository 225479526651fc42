// Two real programs on two hosts of the test LAN, on a real X screen with a
// window manager: what the inputter at PC 1 types shows, while being typed,
// in PC 1's row of the eight-person monitor on PC 2. The programs find each
// other by themselves; the keys go to PC 1's input part through xdotool,
// and what PC 2's monitor shows is read off a picture of the screen.
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";
using Clock = std::chrono::steady_clock;

// The monitor's rows in 12 points: cells 26 high, 4 apart; the name column
// 65 wide and the splitter 3 beside it.
constexpr int kRowHeight = 26;
constexpr int kRowPitch = kRowHeight + 4;
constexpr int kTextColumnLeft = 68;

// A visible window of the process whose title matches, or empty.
QString windowOf(const XScreen& screen, qint64 pid, const QString& title, int timeoutMs)
{
    QStringList ids;
    const bool shown = waitUntil(
        [&] {
            ids = screen.run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(pid), QStringLiteral("--name"), title})
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return !ids.isEmpty();
        },
        timeoutMs, 200);
    return shown ? ids.front() : QString();
}

// Dark (text) pixels inside the text cell of row k (0-based), its frame
// left out.
int inkInRow(const QImage& picture, const QRect& monitor, int k)
{
    int ink = 0;
    const int top = monitor.top() + k * kRowPitch + 4, bottom = monitor.top() + k * kRowPitch + kRowHeight - 4;
    for (int y = top; y < bottom; ++y)
        for (int x = monitor.left() + kTextColumnLeft + 4; x < monitor.right() - 4; ++x)
            if (qGray(picture.pixel(x, y)) < 110)
                ++ink;
    return ink;
}

// A program folder of its own with its start-up settings.
void startupFileIn(const QTemporaryDir& folder, const std::string& settingsUtf8)
{
    std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n" + settingsUtf8);
}

TEST(EndToEnd, WhatAMemberTypesShowsInItsRowOfTheEightPersonMonitorOnAnotherPc)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v xwininfo >/dev/null")}) != 0)
        GTEST_SKIP() << "xwininfo is not installed (Debian: x11-utils)";
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());

    // PC 1 at the screen's top left; PC 2 beside it, its monitor open below
    // it in 12 points.
    QTemporaryDir folder1, folder2;
    ASSERT_TRUE(folder1.isValid() && folder2.isValid());
    startupFileIn(folder1, "");
    startupFileIn(folder2, "119:12:８人モニターのフォントサイズ\r\n"
                                                "121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）\r\n"
                                                "124:560:８人モニターの縦位置\r\n"
                                                "125:700:８人モニターの横位置\r\n"
                                                "002:0:縦位置\r\n"
                                                "003:660:横位置\r\n");
    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* p1 = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder1.path(), x));
    ASSERT_EQ(p1->state(), QProcess::Running);
    QProcess* p2 = lan.start(2, TestLan::binary(kProgram), TestLan::inFolder(folder2.path(), x));
    ASSERT_EQ(p2->state(), QProcess::Running);

    const QString monitor = windowOf(screen, p2->processId(), QStringLiteral("ctrl.8"), 20000);
    ASSERT_FALSE(monitor.isEmpty()) << p2->readAll().toStdString();
    const QString main1 = windowOf(screen, p1->processId(), QStringLiteral("Ｍｉｒｅｌｏ"), 20000);
    ASSERT_FALSE(main1.isEmpty()) << p1->readAll().toStdString();
    // Past both start-up timers (both splashes gone), so that each has
    // found the other.
    ASSERT_TRUE(screen.waitPastStartup());
    const QRect rows = screen.clientArea(monitor);
    ASSERT_GT(rows.width(), kTextColumnLeft + 40);
    ASSERT_GT(rows.height(), 2 * kRowPitch);
    for (int k = 0; k < 8 && (k + 1) * kRowPitch <= rows.height(); ++k)
        EXPECT_EQ(inkInRow(screen.grab(), rows, k), 0) << "row " << k + 1 << " before anyone types";

    // Into PC 1's input part: Esc clears its opening hint, then the text.
    const QRect at1 = screen.clientArea(main1);
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main1});
    screen.click(at1.left() + 300, at1.bottom() - 14);
    screen.key(QStringLiteral("Escape"));
    // A line that fits the row, so that its picture shows it whole.
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                           QStringLiteral("会議は十時に始まります。")});

    QImage picture;
    int ink = 0;
    waitUntil(
        [&] {
            picture = screen.grab();
            ink = inkInRow(picture, rows, 0);
            return ink > 150;
        },
        60000, 300);
    EXPECT_GT(ink, 150) << "PC 1's typing in its row (row 1) of PC 2's monitor";
    for (int k = 1; k < 8 && (k + 1) * kRowPitch <= rows.height(); ++k)
        EXPECT_EQ(inkInRow(picture, rows, k), 0) << "row " << k + 1 << " stays empty";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES")) {
        // The monitor with its title bar.
        const QRect framed = rows.adjusted(-1, -20, 1, 1).intersected(picture.rect());
        picture.copy(framed).save(QString::fromUtf8(dir) + QStringLiteral("/eight-person-monitor.png"));
    }

    for (QProcess* p : {p1, p2}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
