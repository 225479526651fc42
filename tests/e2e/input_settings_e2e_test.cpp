// The input edition's start-up file at work in real programs on hosts of
// the test LAN: a channel from the file moves every channel-bound socket
// (and leaves the members on the old port first), and an input edition
// that copies to a display edition on its own PC makes what a peer sends
// it appear on that display's caption screen.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr const char* kInput = "mirelo-belan";
constexpr const char* kDisplay = "mirelo-arvo-scoreboard";
constexpr int kLeavePort = 6724;

// The channel-bound sockets on the third channel (base port + 200), and the
// three that never move. The karaoke socket is left out: it moves only
// while one of its switches is ticked.
const QStringList kInputPorts3ch = {
    QStringLiteral(":6911 "), QStringLiteral(":6912 "), QStringLiteral(":6913 "), QStringLiteral(":6914 "),
    QStringLiteral(":6915 "), QStringLiteral(":6917 "), QStringLiteral(":6918 "), QStringLiteral(":6919 "),
    QStringLiteral(":6921 "), QStringLiteral(":6922 "), QStringLiteral(":6923 "), QStringLiteral(":6924 "),
    QStringLiteral(":6927 "), QStringLiteral(":6930 "), QStringLiteral(":6931 "), QStringLiteral(":6932 "),
    QStringLiteral(":6933 "), QStringLiteral(":6934 "), QStringLiteral(":6935 "), QStringLiteral(":6936 "),
    QStringLiteral(":6720 "), QStringLiteral(":6738 "), QStringLiteral(":6739 "),
};

// The environment of a program whose folder holds a start-up file with
// these lines after the header (UTF-8, each ended by CR LF).
QProcessEnvironment startupFileIn(const QTemporaryDir& folder, const std::string& linesUtf8,
                                  const QProcessEnvironment& extra = {})
{
    std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n" + linesUtf8);
    return TestLan::inFolder(folder.path(), extra);
}

QString udpSockets(const TestLan& lan, int host)
{
    QString out;
    lan.run({QStringLiteral("exec"), QString::number(host), QStringLiteral("ss"), QStringLiteral("-uln")}, &out);
    return out;
}

void stop(QProcess* p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(InputSettingsEndToEnd, TheChannelOfTheStartupFileMovesThePortsAndTheMembersHearTheLeaveOnTheOldPort)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1);

    // A display edition in host 2 answers the input edition's first search
    // and so is its member when the file is applied.
    QProcess* peer = lan.start(2, TestLan::binary(kDisplay));
    ASSERT_TRUE(lan.waitForOutput(2, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6722 ")}))
        << peer->readAll().toStdString();
    HostTap tap(peer->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 2";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess* p = lan.start(1, TestLan::binary(kInput), startupFileIn(folder, "801:2:チャンネル\r\n"));
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6711 ")}))
        << p->readAll().toStdString();

    // About five seconds after start the file moves it to "3ch".
    EXPECT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, kInputPorts3ch))
        << udpSockets(lan, 1).toStdString() << p->readAll().toStdString();
    const QString sockets = udpSockets(lan, 1);
    EXPECT_FALSE(sockets.contains(QStringLiteral(":6711 "))) << sockets.toStdString();
    EXPECT_FALSE(sockets.contains(QStringLiteral(":6712 "))) << sockets.toStdString();

    // The member heard the leave notice on the first channel's leave port.
    std::vector<Seen> seen;
    const auto leaveSeen = [&](const std::vector<Seen>& s) {
        for (const Seen& d : s)
            if (d.from == a && d.toPort == kLeavePort && d.payload.starts_with(a + ",") &&
                d.payload.ends_with(text::sj(",離脱")))
                return true;
        return false;
    };
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen, leaveSeen);
    std::string trace;
    for (const Seen& s : seen)
        trace += s.from + " -> " + s.to + ":" + std::to_string(s.toPort) + "  " + text::toUtf8(s.payload) + "\n";
    EXPECT_TRUE(leaveSeen(seen)) << trace;

    stop(p);
    stop(peer);
}


TEST(InputSettingsEndToEnd, ALineAPeerSendsToTheInputEditionAppearsOnTheDisplayEditionOfItsPc)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    if (!toolInstalled("xwininfo"))
        GTEST_SKIP() << "xwininfo is not installed (Debian: x11-utils)";
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const QProcessEnvironment x = screen.programEnvironment();

    // The display edition takes the twelfth item, the channel a display
    // edition uses beside an input edition on its PC.
    QTemporaryDir displayFolder, inputFolder;
    ASSERT_TRUE(displayFolder.isValid() && inputFolder.isValid());
    QProcess* display =
        lan.start(1, TestLan::binary(kDisplay), startupFileIn(displayFolder, "801:12:チャンネル\r\n", x));
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":7911 ")}))
        << display->readAll().toStdString();
    ASSERT_TRUE(screen.waitPastStartup()) << display->readAll().toStdString();

    // The input edition on the same PC asks whether to stop; "いいえ", then
    // the notice that follows is taken. Its window goes right of the
    // display's.
    QProcess* input =
        lan.start(1, TestLan::binary(kInput),
                  startupFileIn(inputFolder, "003:660:メインウィンドの横位置\r\n869:true:Ａｒｖｏに表示\r\n", x));
    ASSERT_EQ(input->state(), QProcess::Running);
    const QString question = screen.windowOfProcess(input->processId(), QString::fromUtf8(kInput));
    ASSERT_FALSE(question.isEmpty()) << "the second start was not asked about";
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), question});
    // The question's "No" is its escape button.
    screen.key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] {
        return screen.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--pid"), QString::number(input->processId())})
                   .trimmed() != question;
    })) << "the question did not go";
    ASSERT_EQ(input->state(), QProcess::Running) << "the second start stopped: the answer was not No";
    const QString notice = screen.windowOfProcess(input->processId(), QString::fromUtf8(kInput));
    ASSERT_FALSE(notice.isEmpty());
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), notice});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6711 ")}))
        << input->readAll().toStdString();

    const QString displayWindow = screen.windowOfProcess(display->processId(), QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(displayWindow.isEmpty());
    // Past the input edition's start-up timer: its window has moved away,
    // to the place setting 3 gives (660), moved left just so far that its
    // frame ends at the screen's right edge.
    const QString inputWindow = screen.windowOfProcess(input->processId(), QStringLiteral("mirelo-belan\\(ctrl"));
    ASSERT_FALSE(inputWindow.isEmpty());
    QRect displayArea, inputArea;
    const auto rightBorder = [&] {
        const QStringList sides = screen.frameExtents(inputWindow).split(QLatin1Char(','));
        return sides.size() == 4 ? sides[1].trimmed().toInt() : -1;
    };
    ASSERT_TRUE(waitUntil([&] {
        displayArea = screen.clientArea(displayWindow);
        inputArea = screen.clientArea(inputWindow);
        const int border = rightBorder();
        return !displayArea.isEmpty() && !inputArea.isEmpty() && border >= 0 &&
               inputArea.right() + border == 1280 - 1 && // the screen is 1280 wide
               inputArea.left() > displayArea.right() - 20;
    })) << "the input edition's window still covers the display's, or its frame is not inside the screen: "
        << inputArea.left() << ".." << inputArea.right();

    const int sender = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(sender, 0);
    const QImage before = screen.settled();
    sendTo(sender, addressOf(lan.address(1), 6711), text::sj("ただいまより開会します。"));
    ::close(sender);
    const QImage after = screen.waitForChange(before, displayArea, 200);
    EXPECT_FALSE(after.isNull()) << "the line never showed on the display edition";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"); dir && !after.isNull()) {
        // Both windows with their title bars.
        const QImage picture = screen.settled();
        const QRect framed = displayArea.united(inputArea).adjusted(-2, -24, 2, 2).intersected(picture.rect());
        picture.copy(framed).save(QString::fromUtf8(dir) + QStringLiteral("/input-copy-to-display.png"));
    }

    stop(input);
    stop(display);
}

} // namespace
} // namespace mirelo::testing
