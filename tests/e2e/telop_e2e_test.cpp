// The telop on a real X screen without a window manager: the display
// edition in host 1 of a test LAN, a scripted member (its partner) in host
// 2 and a stranger in host 3. The partner's block shows the strip at the
// main window's place and width, 54 pixels high, its text moving left; the
// stop block takes it away; the stranger's block shows nothing. Then with a
// window manager: where the borderless strip stands.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <cstdlib>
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

// The display edition in host 1 of a test LAN of hosts hosts, on an X
// screen with or without a window manager, past its start-up.
struct Scene {
    Scene(bool withManager, int hosts, const std::string& startupLines = {})
        : screen(1280, 1024, withManager), lan(hosts)
    {
        if (!screen.ok() || !lan.ok() || !folder.isValid())
            return;
        if (!startupLines.empty() && !writeStartupFile(folder.path().toStdString(), startupLines))
            return;
        QProcessEnvironment e = screen.programEnvironment();
        e.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
        program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), e);
        if (!screen.waitPastStartup())
            return;
        main = screen
                   .xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(program->processId()), QStringLiteral("--name"),
                         QStringLiteral("Ｍｉｒｅｌｏ")})
                   .section(QLatin1Char('\n'), 0, 0);
    }
    // Empty when the program came up, else why not.
    std::string failure()
    {
        if (!screen.ok() || !lan.ok() || !folder.isValid())
            return "no X screen, test LAN or program folder";
        return main.isEmpty() ? "no main window: " + (program ? program->readAll().toStdString() : std::string())
                              : std::string();
    }

    XScreen screen;
    TestLan lan;
    QTemporaryDir folder;
    QProcess* program = nullptr;
    QString main;
};

TEST(TelopEndToEnd, AMembersBlockShowsTheStripOverTheMainWindowAndAStopTakesItAway)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    Scene s(false, 3);
    ASSERT_EQ(s.failure(), "");
    const std::string at = s.lan.address(1);
    ScriptedPartner partner(s.lan.namespacePath(2));
    ScriptedPartner stranger(s.lan.namespacePath(3));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(stranger.ok());
    ASSERT_TRUE(partner.becomePartner(s.lan.address(2), at, kPatientMs));
    const std::vector<std::string> show{"999:＜番号付き表示設定ファイル２＞", "504:TEST:表示文字列", "900:true:表示",
                                        "$end$"};

    sendBlock(stranger, s.program->processId(), at, show);
    EXPECT_TRUE(keepsHolding([&] { return !s.screen.hasWindow(kTelopTitle); }, 1000)) << "a stranger's telop showed";

    sendBlock(partner, s.program->processId(), at, show);
    ASSERT_TRUE(s.screen.waitForWindow(kTelopTitle)) << "no telop";
    const QString strip = s.screen.xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                      kTelopTitle})
                              .section(QLatin1Char('\n'), 0, 0);
    const QRect mainArea = s.screen.clientArea(s.main);
    QRect area;
    EXPECT_TRUE(waitUntil([&] {
        area = s.screen.clientArea(strip);
        return area == QRect(mainArea.left(), mainArea.top(), mainArea.width(), 54);
    })) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    int first = -1;
    ASSERT_TRUE(waitUntil([&] { return (first = leftmostInk(s.screen.grab(), area)) >= 0; })) << "no text came in";
    EXPECT_TRUE(waitUntil([&] {
        const int now = leftmostInk(s.screen.grab(), area);
        return now >= 0 && now < first - 20;
    })) << "the text did not move left";

    sendBlock(partner, s.program->processId(), at, {"999:＜番号付き表示設定ファイル２＞", "901:true:停止", "$end$"});
    EXPECT_TRUE(s.screen.waitForNoWindow(kTelopTitle)) << "the stop left the strip";
}

// Where a window's frame stands (its client area with the frame the window
// manager put around it); null until the window is framed.
QRect frameArea(const XScreen& screen, const QString& window)
{
    const QStringList sides = screen.frameExtents(window).split(QLatin1Char(','));
    if (sides.size() != 4)
        return {};
    const QRect c = screen.clientArea(window);
    const int l = sides[0].trimmed().toInt(), r = sides[1].trimmed().toInt();
    const int t = sides[2].trimmed().toInt(), b = sides[3].trimmed().toInt();
    return c.adjusted(-l, -t, r, b);
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(TelopEndToEnd, UnderAWindowManagerTheStripIsBorderlessOverTheChosenEdgeOfTheMainWindow)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo", "xprop"}); !why.empty())
        GTEST_SKIP() << why;
    Scene s(true, 2);
    ASSERT_EQ(s.failure(), "");
    QRect mainFrame;
    ASSERT_TRUE(waitUntil([&] { return !(mainFrame = frameArea(s.screen, s.main)).isNull(); })) << "the main window has no frame";
    const QRect mainClient = s.screen.clientArea(s.main);
    const std::string at = s.lan.address(1);
    ScriptedPartner partner(s.lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(s.lan.address(2), at, kPatientMs));
    const qint64 pid = s.program->processId();
    const std::string header = "999:＜番号付き表示設定ファイル２＞";

    struct Case {
        const char* name;
        std::vector<std::string> lines; // before the show line
        // The strip's client area, from the main window's frame and client.
        QRect strip;
        bool above; // "前面に表示": kept above the other windows
    };
    const Case cases[] = {
        {"over the top edge",
         {"518:true:上部", "524:false:下部", "507:true:前面"},
         QRect(mainFrame.left(), mainFrame.top(), mainClient.width(), 54), true},
        {"over the bottom edge",
         {"518:false:上部", "524:true:下部", "507:false:前面"},
         QRect(mainFrame.left(), mainFrame.bottom() + 1 - 54, mainClient.width(), 54), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> block{header, "504:TEST:表示文字列"};
        block.insert(block.end(), c.lines.begin(), c.lines.end());
        block.insert(block.end(), {"900:true:表示", "$end$"});
        sendBlock(partner, pid, at, block);
        ASSERT_TRUE(s.screen.waitForWindow(kTelopTitle)) << "no telop";
        const QString strip = s.screen.windowNamed(kTelopTitle);
        QRect area;
        EXPECT_TRUE(waitUntil([&] {
            area = s.screen.clientArea(strip);
            return area == c.strip;
        })) << rectText(area).toStdString() << " instead of " << rectText(c.strip).toStdString();
        // Borderless: the window manager framed it with nothing.
        QString extents;
        EXPECT_TRUE(waitUntil([&] {
            extents = s.screen.frameExtents(strip);
            return extents == QStringLiteral("0, 0, 0, 0");
        })) << "frame " << extents.toStdString();
        EXPECT_TRUE(waitUntil([&] { return s.screen.onTop(strip) == c.above; }))
            << s.screen.property(strip, "_NET_WM_STATE").toStdString();
        sendBlock(partner, pid, at, {header, "901:true:停止", "$end$"});
        ASSERT_TRUE(s.screen.waitForNoWindow(kTelopTitle)) << "the stop left the strip";
    }

}

// "2ndモニターＷに表示する" (page "補助Ｗ") puts the strip over the
// second-monitor window instead of the main window.
TEST(TelopEndToEnd, WithTheSecondMonitorSwitchTheStripLiesOverTheSecondMonitorWindow)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo", "xprop"}); !why.empty())
        GTEST_SKIP() << why;
    Scene s(true, 2,
            "461:true:「2ndモニター用表示」ウィンドの表示有無\r\n"
            "459:560:「2ndモニター用表示」ウィンドの縦位置\r\n"
            "460:300:「2ndモニター用表示」ウィンドの横位置\r\n"
            "458:500:「2ndモニター用表示」ウィンドの幅\r\n");
    ASSERT_EQ(s.failure(), "");
    const QString second = QStringLiteral("^２ｎｄ");
    ASSERT_TRUE(s.screen.waitForWindow(second)) << "no second-monitor window";
    const QString secondWindow = s.screen.windowNamed(second);
    QRect secondFrame;
    ASSERT_TRUE(waitUntil([&] { return !(secondFrame = frameArea(s.screen, secondWindow)).isNull(); }));

    // The switch on the main window's page "補助Ｗ", the eighth.
    s.screen.activate(s.main);
    ASSERT_TRUE(waitUntil([&] { return s.screen.activeWindow() == s.main; })) << s.screen.describeStacking();
    ASSERT_TRUE(s.screen.turnPages(7)) << "the pages did not turn";
    const QRect m = s.screen.clientArea(s.main);
    const QImage before = s.screen.settled();
    // The group "2ndモニター用表示ウィンド" at (4, 130) of the page, the box at
    // (168, 38) of the group: its square.
    s.screen.click(m.left() + 4 + 4 + 168 + 8, m.top() + 26 + 130 + 38 + 10);
    ASSERT_FALSE(s.screen.waitForChange(before, m, 20).isNull()) << "the click changed nothing";
    // Ticked, the switch explains the second monitor in a box: OK.
    const QString box = QStringLiteral("^mirelo-arvo-scoreboard");
    ASSERT_TRUE(s.screen.waitForWindow(box)) << "the switch said nothing";
    s.screen.activate(s.screen.windowNamed(box));
    s.screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(s.screen.waitForNoWindow(box)) << "the box stayed";

    const std::string at = s.lan.address(1);
    ScriptedPartner partner(s.lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(s.lan.address(2), at, kPatientMs));
    sendBlock(partner, s.program->processId(), at,
              {"999:＜番号付き表示設定ファイル２＞", "504:TEST:表示文字列", "518:true:上部", "524:false:下部",
               "900:true:表示", "$end$"});
    ASSERT_TRUE(s.screen.waitForWindow(kTelopTitle)) << "no telop";
    const QString strip = s.screen.windowNamed(kTelopTitle);
    // The switch shows the second-monitor window again, which keeps it
    // inside the screen with its frame counted: the settings put its frame
    // 505 pixels high at 540, past the screen's foot, and it comes up to
    // end there. The strip lies over it where it stands then.
    QRect area, expected;
    EXPECT_TRUE(waitUntil([&] {
        secondFrame = frameArea(s.screen, secondWindow);
        expected = QRect(secondFrame.left(), secondFrame.top(), s.screen.clientArea(secondWindow).width(), 54);
        return (area = s.screen.clientArea(strip)) == expected;
    })) << rectText(area).toStdString() << " instead of " << rectText(expected).toStdString();
    EXPECT_LE(secondFrame.bottom(), 1023) << "the second-monitor window reaches past the screen's foot";
    EXPECT_GE(secondFrame.top(), 0);
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        s.screen.grab().save(QString::fromUtf8(dir) + QStringLiteral("/telop-second-monitor.png"));
}

} // namespace
} // namespace mirelo::testing
