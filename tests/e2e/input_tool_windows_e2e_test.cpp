// The input edition's tool windows on a real X screen with a window manager
// (openbox), the program in a host of the test LAN, its windows opened by
// its start-up file: the window-switch menu's Ctrl+K in the liaison window,
// a click on the desktop cover with the eight-person monitor open, and a
// line typed into a slot of the check palette and pushed to the caption
// screen. The window manager's stacking list and its active window say
// which window came forward; a picture of the screen shows what the user
// sees.
#include "host_tap.h"
#include "belan_on_screen.h"
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// Title patterns (xdotool takes them as regular expressions).
const QString kLiaison = QStringLiteral("^連絡");
const QString kKaraoke = QStringLiteral("カラオケ・送信リモコン");
const QString kEightMonitor = QStringLiteral("８人モニター");
const QString kCover = QStringLiteral("^Form9$");
const QString kPalette = QStringLiteral("パレット");

std::string unavailableReason() { return lanAndScreenUnavailableReason({"xprop", "xwininfo"}); }

using Program = BelanOnScreen;

// Waits until a window of that title is mapped; its id, or empty.
QString shownWindow(const XScreen& screen, const QString& title)
{
    return screen.waitForWindow(title) ? screen.windowNamed(title) : QString();
}

// Ctrl+K in the liaison window brings the karaoke remote forward while it
// is shown, and shows nothing while it is hidden: never opened, or opened
// and closed again by the window manager. Ctrl+D after it, which always
// brings the main window forward, marks when the program has taken both
// keys, so that a hidden remote is known to have stayed hidden.
TEST(InputToolWindowsEndToEnd, CtrlKInTheLiaisonWindowBringsTheKaraokeRemoteForwardOnlyWhileItIsShown)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    struct Case {
        const char* what;
        bool opened;
        bool closedAgain;
    };
    for (const Case c : {Case{"never opened", false, false}, Case{"open", true, false},
                         Case{"opened and closed again", true, true}}) {
        SCOPED_TRACE(c.what);
        Program program;
        const XScreen& screen = program.screen;
        std::string settings = "152:on:連絡窓表示\r\n";
        if (c.opened)
            settings += "769:true:「カラオケ送信リモコン」ウインドの表示有無\r\n";
        ASSERT_TRUE(program.start(settings)) << program.output();
        const QString liaison = shownWindow(screen, kLiaison);
        ASSERT_FALSE(liaison.isEmpty()) << "the liaison window never showed";
        QString karaoke;
        if (c.opened) {
            karaoke = shownWindow(screen, kKaraoke);
            ASSERT_FALSE(karaoke.isEmpty()) << "the karaoke remote never showed";
        }
        if (c.closedAgain) {
            screen.activate(karaoke);
            screen.key(QStringLiteral("alt+F4"));
            ASSERT_TRUE(screen.waitForNoWindow(kKaraoke)) << "the window manager's close left the karaoke remote";
        }

        // The liaison window in front, with the keys.
        screen.activate(liaison);
        ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == liaison; })) << screen.describeStacking();
        if (c.opened && !c.closedAgain) {
            ASSERT_TRUE(waitUntil([&] { return screen.isAbove(liaison, karaoke); })) << screen.describeStacking();
        }
        screen.key(QStringLiteral("ctrl+k"));
        if (c.opened && !c.closedAgain) {
            EXPECT_TRUE(waitUntil([&] { return screen.isAbove(karaoke, liaison) && screen.activeWindow() == karaoke; }))
                << "active " << screen.title(screen.activeWindow()).toStdString() << ", " << screen.describeStacking();
        } else {
            screen.key(QStringLiteral("ctrl+d"));
            EXPECT_TRUE(waitUntil([&] { return screen.activeWindow() == program.main; }))
                << "Ctrl+D in the liaison window: active " << screen.title(screen.activeWindow()).toStdString();
            EXPECT_FALSE(screen.hasWindow(kKaraoke)) << "Ctrl+K showed the hidden karaoke remote";
        }
        program.stop();
    }
}

// A click on the cover with only the eight-person monitor open: the main
// window comes above the cover, then the monitor forward, which ends with
// the focus. The other windows the click brings forward stay hidden.
TEST(InputToolWindowsEndToEnd, AClickOnTheCoverBringsTheMainWindowThenTheOpenEightPersonMonitorForward)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    Program program;
    const XScreen& screen = program.screen;
    ASSERT_TRUE(program.start("121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）\r\n"
                              "124:500:８人モニターの縦位置\r\n"
                              "125:700:８人モニターの横位置\r\n"
                              "270:true:デスクトップを単一色でカバーする\r\n"))
        << program.output();
    const QString monitor = shownWindow(screen, kEightMonitor);
    ASSERT_FALSE(monitor.isEmpty()) << "the eight-person monitor never showed";
    const QString cover = shownWindow(screen, kCover);
    ASSERT_FALSE(cover.isEmpty()) << "the cover never showed";
    const QString main = program.main;
    ASSERT_TRUE(waitUntil([&] { return screen.isAbove(main, cover) && screen.isAbove(monitor, cover); }))
        << screen.describeStacking();
    // The monitor has the focus when the user clicks: the main window's
    // coming forward is then the click's doing.
    screen.activate(monitor);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == monitor; }));

    // Where neither window is, with room for their frames.
    const QRect mainArea = screen.clientArea(main).adjusted(-10, -40, 10, 10);
    const QRect monitorArea = screen.clientArea(monitor).adjusted(-10, -40, 10, 10);
    QPoint spot;
    for (const QPoint p : {QPoint(1250, 1000), QPoint(20, 1000), QPoint(1250, 20), QPoint(640, 1000)})
        if (spot.isNull() && !mainArea.contains(p) && !monitorArea.contains(p))
            spot = p;
    ASSERT_FALSE(spot.isNull()) << "no spot of bare cover";
    screen.click(spot.x(), spot.y());
    // The click itself gives the cover the focus, which lifts it over
    // every window; the program then brings its windows forward, the
    // monitor last.
    EXPECT_TRUE(waitUntil([&] {
        return screen.activeWindow() == monitor && screen.isAbove(main, cover) && screen.isAbove(monitor, main);
    })) << "active "
        << screen.title(screen.activeWindow()).toStdString() << ", " << screen.describeStacking();
    EXPECT_TRUE(keepsHolding([&] { return screen.isAbove(main, cover) && screen.activeWindow() == monitor; }, 1000))
        << screen.describeStacking();
    for (const QString& hidden : {QStringLiteral("テンプレート前ロールモニター"), QStringLiteral("Ｆキー・メモ"), kLiaison,
                                  QStringLiteral("ワ停止モニター")})
        EXPECT_FALSE(screen.hasWindow(hidden)) << hidden.toStdString() << " showed";
    EXPECT_TRUE(screen.hasWindow(kCover)) << "the click took the cover away";
    program.stop();
}

// The lines of text in an area: bands of rows with a few dark pixels each
// (a caret is one pixel wide and makes none), a band a few rows below
// another taken into it (the descenders of a line), top to bottom.
std::vector<std::pair<int, int>> textRows(const QImage& picture, const QRect& area)
{
    std::vector<std::pair<int, int>> bands;
    const QRect r = area.intersected(picture.rect());
    int start = -1;
    for (int y = r.top(); y <= r.bottom() + 1; ++y) {
        int dark = 0;
        if (y <= r.bottom())
            for (int x = r.left(); x <= r.right(); ++x)
                dark += qGray(picture.pixel(x, y)) < 80;
        if (dark >= 4 && start < 0) {
            start = y;
            if (!bands.empty() && start - bands.back().second <= 6) {
                start = bands.back().first;
                bands.pop_back();
            }
        }
        else if (dark < 4 && start >= 0) {
            bands.emplace_back(start, y - 1);
            start = -1;
        }
    }
    return bands;
}

// The checker clicks into the palette's first slot and types a line into
// each of the first three slots (Tab goes on to the next); Enter in the
// first pushes its line onto the main window's caption screen, and the two
// lines below move up.
TEST(InputToolWindowsEndToEnd, ALineTypedIntoAPaletteSlotAndPushedShowsOnTheCaptionScreen)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    Program program;
    const XScreen& screen = program.screen;
    ASSERT_TRUE(program.start("743:true:Belanシリーズ専用の確認修正ウィンドウの表示\r\n")) << program.output();
    const QString palette = shownWindow(screen, kPalette);
    ASSERT_FALSE(palette.isEmpty()) << "the check palette never showed";
    // Side by side: the main window at the top left, the palette beside it.
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), program.main, QStringLiteral("0"), QStringLiteral("0")});
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), palette, QStringLiteral("660"), QStringLiteral("0")});
    const QRect shown = screen.clientArea(program.main);
    const QRect slots = screen.clientArea(palette);
    ASSERT_FALSE(shown.adjusted(-4, -30, 4, 4).intersects(slots)) << "the palette covers the main window";
    // The caption screen: below the page tabs, above the monitor and input
    // parts. The slots: below the palette's page tabs.
    const QRect captionScreen(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 92);
    const QRect slotText(slots.left() + 6, slots.top(), slots.width() - 12, slots.height() - 4);
    const QImage before = screen.settled();
    ASSERT_LT(XScreen::inkIn(before, captionScreen), 50) << "the caption screen shows something before the push";
    const std::size_t tabRows = textRows(before, slotText).size();

    // Letters of the keyboard's own map: xdotool types other characters
    // by changing the map for each, which a busy program may read too
    // late, taking one character for another.
    const QStringList lines{QStringLiteral("Good morning, everyone."), QStringLiteral("The meeting starts at ten."),
                            QStringLiteral("The papers are on the desk.")};
    screen.click(slots.left() + slots.width() / 2, slots.top() + 48);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            screen.key(QStringLiteral("Tab"));
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), lines[i]});
    }
    QImage typed;
    EXPECT_TRUE(waitUntil([&] {
        typed = screen.grab();
        return textRows(typed, slotText).size() == tabRows + 3;
    })) << "rows of text in the palette: "
        << textRows(typed, slotText).size() << ", its page tabs " << tabRows;
    EXPECT_LT(XScreen::inkIn(typed, captionScreen), 50) << "a slot's line on the caption screen before the push";

    // Enter in the first slot: the click gives it the focus again.
    screen.click(slots.left() + slots.width() / 2, slots.top() + 48);
    screen.key(QStringLiteral("Return"));
    QImage pushed;
    EXPECT_TRUE(waitUntil([&] {
        pushed = screen.grab();
        return XScreen::inkIn(pushed, captionScreen) > 2000 && textRows(pushed, slotText).size() == tabRows + 2;
    })) << "on the caption screen "
        << XScreen::inkIn(pushed, captionScreen) << ", rows of text in the palette " << textRows(pushed, slotText).size()
        << " (page tabs " << tabRows << ")";
    pushed = screen.settled();
    EXPECT_GT(XScreen::inkIn(pushed, captionScreen), 2000) << "the pushed line did not stay on the caption screen";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES")) {
        // Both windows with their title bars.
        const QRect both = shown.united(slots).adjusted(-2, -24, 2, 2).intersected(pushed.rect());
        pushed.copy(both).save(QString::fromUtf8(dir) + QStringLiteral("/check-palette-pushed-line.png"));
    }
    program.stop();
}

// A member in host 2 (it found the checker by a member search) sends a line
// to the palette port: it lands in slot 1, and the slot's change comes back
// to the member's correction monitor. Enter in slot 1 pushes the line: the
// emptied slot's update reaches the member before the caption line does,
// so its monitor never shows a line as waiting that the screen shows
// already. The order is the one on the checker's wire.
TEST(InputToolWindowsEndToEnd, AMembersLineFillsSlotOneAndItsPushReachesTheMemberAfterTheSlotIsReportedEmpty)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    Program program(2);
    const XScreen& screen = program.screen;
    ASSERT_TRUE(program.start("743:true:Belanシリーズ専用の確認修正ウィンドウの表示\r\n")) << program.output();
    const QString palette = shownWindow(screen, kPalette);
    ASSERT_FALSE(palette.isEmpty()) << "the check palette never showed";
    const std::string checker = program.lan.address(1), own = program.lan.address(2);
    ScriptedPartner member(program.lan.namespacePath(2));
    const int monitorPort = udpSocketIn(program.lan.namespacePath(2), 6732);
    const int textPort = udpSocketIn(program.lan.namespacePath(2), 6711);
    ASSERT_TRUE(member.ok() && monitorPort >= 0 && textPort >= 0) << "no sockets in host 2";
    ASSERT_TRUE(member.becomePartner(own, checker, kPatientMs)) << "the checker never took the member in";
    const HostTap wire(program.process->processId());
    ASSERT_TRUE(wire.ok());

    const std::string line = "\x8a\x6d\x94\x46\x83\x65\x83\x58\x83\x67"; // 確認テスト
    ASSERT_EQ(line, text::sj("確認テスト"));
    member.sendTo(checker, 6730, line);
    std::vector<std::string> updates;
    ASSERT_TRUE(member.receive(monitorPort, "1," + line, kPatientMs, &updates))
        << "the filled slot never reached the member's monitor; " << updates.size() << " updates seen";

    // Slot 1 focused by a click into it, then Enter.
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), palette, QStringLiteral("660"), QStringLiteral("0")});
    screen.activate(palette);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == palette; })) << screen.describeStacking();
    const QRect slots = screen.clientArea(palette);
    screen.click(slots.left() + slots.width() / 2, slots.top() + 48);
    std::vector<Seen> sent;
    wire.drain(sent);
    sent.clear();
    screen.key(QStringLiteral("Return"));
    const auto isOutgoing = [&](const Seen& s, int port, const std::string& payload) {
        return s.outgoing && s.to == own && s.toPort == port && s.payload == payload;
    };
    const auto pushedAt = [&](const std::vector<Seen>& seen) -> std::vector<Seen>::const_iterator {
        return std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return isOutgoing(s, 6711, line); });
    };
    ASSERT_TRUE(wire.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), sent,
                                      [&](const std::vector<Seen>& seen) { return pushedAt(seen) != seen.end(); }))
        << "the pushed line never left for the member; " << sent.size() << " datagrams sent";
    EXPECT_TRUE(std::any_of(sent.cbegin(), pushedAt(sent), [&](const Seen& s) { return isOutgoing(s, 6732, "1,"); }))
        << "the emptied slot was not reported before the line left";
    EXPECT_TRUE(member.receive(textPort, line, kPatientMs)) << "the member never received the pushed line";
    EXPECT_TRUE(member.receive(monitorPort, "1,", kPatientMs)) << "the member's monitor never heard the slot emptied";
    ::close(monitorPort);
    ::close(textPort);
    program.stop();
}

} // namespace
} // namespace mirelo::testing
