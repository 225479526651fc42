// The telop on a real X screen without a window manager: the display
// edition in host 1 of a test LAN, a scripted member (its partner) in host
// 2 and a stranger in host 3. The partner's block shows the strip at the
// main window's place and width, 54 pixels high, its text moving left; the
// stop block takes it away; the stranger's block shows nothing.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kTelopPort = 6731;
const QString kTelopTitle = QStringLiteral("ctrl.o");

// One datagram a line, each read before the next goes.
void sendBlock(const ScriptedPartner& from, qint64 pid, const std::string& to, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines) {
        waitUntilTaken(pid, kTelopPort);
        from.sendTo(to, kTelopPort, text::sj(l));
    }
    waitUntilTaken(pid, kTelopPort);
}

// The leftmost dark column inside the strip (-1: none).
int leftmostInk(const QImage& picture, const QRect& strip)
{
    for (int x = strip.left(); x <= strip.right(); ++x)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) < 110)
                return x;
    return -1;
}

TEST(TelopEndToEnd, AMembersBlockShowsTheStripOverTheMainWindowAndAStopTakesItAway)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024, false);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment e = screen.programEnvironment();
    e.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), e);
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen
                             .xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(program->processId()),
                                   QStringLiteral("--name"), QStringLiteral("Ｍｉｒｅｌｏ")})
                             .section(QLatin1Char('\n'), 0, 0);
    ASSERT_FALSE(main.isEmpty());
    const std::string at = lan.address(1);
    ScriptedPartner partner(lan.namespacePath(2));
    ScriptedPartner stranger(lan.namespacePath(3));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(stranger.ok());
    ASSERT_TRUE(partner.becomePartner(lan.address(2), at, kPatientMs));
    const std::vector<std::string> show{"999:＜番号付き表示設定ファイル２＞", "504:TEST:表示文字列", "900:true:表示",
                                        "$end$"};

    sendBlock(stranger, program->processId(), at, show);
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kTelopTitle); }, 1000)) << "a stranger's telop showed";

    sendBlock(partner, program->processId(), at, show);
    ASSERT_TRUE(screen.waitForWindow(kTelopTitle)) << "no telop";
    const QString strip = screen.xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                      kTelopTitle})
                              .section(QLatin1Char('\n'), 0, 0);
    const QRect mainArea = screen.clientArea(main);
    QRect area;
    EXPECT_TRUE(waitUntil([&] {
        area = screen.clientArea(strip);
        return area == QRect(mainArea.left(), mainArea.top(), mainArea.width(), 54);
    })) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    int first = -1;
    ASSERT_TRUE(waitUntil([&] { return (first = leftmostInk(screen.grab(), area)) >= 0; })) << "no text came in";
    EXPECT_TRUE(waitUntil([&] {
        const int now = leftmostInk(screen.grab(), area);
        return now >= 0 && now < first - 20;
    })) << "the text did not move left";

    sendBlock(partner, program->processId(), at, {"999:＜番号付き表示設定ファイル２＞", "901:true:停止", "$end$"});
    EXPECT_TRUE(screen.waitForNoWindow(kTelopTitle)) << "the stop left the strip";
}

} // namespace
} // namespace mirelo::testing
