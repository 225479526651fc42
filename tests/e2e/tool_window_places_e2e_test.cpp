// Where the tool windows of both editions open on a real X screen of
// 1280x1024 with a window manager (openbox), the program in host 1 of a
// test LAN: each window opened from its button maps inside the screen with
// its title bar on it, and none covers the main window's page tabs unless
// its own rule puts it at the main window's or the screen's corner. A
// minimized window comes back by its button and by its Ctrl key.
//
// The buttons are clicked where they stand on their page (client
// coordinates of the main window, each aiming at the button's middle); the
// page is chosen by a click on its tab before every button, since closing
// some windows turns the main window back to its first page.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

struct Opening {
    const char* name;
    QPoint tab;
    QPoint button;
    const char* title;
    // Its own rule puts it at the main window's or the screen's corner.
    bool atTheCorner = false;
};

// The strip of page tabs along the top of the main window's client area
// (22 pixels in the installed fonts; 20 leaves no doubt).
QRect tabStrip(const QRect& mainClient) { return {mainClient.left(), mainClient.top(), mainClient.width(), 20}; }

QRect frameOf(const XScreen& screen, const QString& window)
{
    const QStringList sides = screen.frameExtents(window).split(QLatin1Char(','));
    const QRect client = screen.clientArea(window);
    if (sides.size() != 4)
        return {};
    const int l = sides[0].trimmed().toInt(), r = sides[1].trimmed().toInt(), t = sides[2].trimmed().toInt(),
              b = sides[3].trimmed().toInt();
    return client.adjusted(-l, -t, r, b);
}

void clickOn(const XScreen& screen, const QString& main, QPoint at)
{
    const QPoint origin = screen.clientArea(main).topLeft();
    screen.click(origin.x() + at.x(), origin.y() + at.y());
}

void chooseAndClick(const XScreen& screen, const QString& main, const Opening& o)
{
    screen.activate(main);
    clickOn(screen, main, o.tab);
    screen.settled();
    clickOn(screen, main, o.button);
}

bool iconic(const XScreen& screen, const QString& window)
{
    return screen.property(window, "WM_STATE").contains(QStringLiteral("Iconic"));
}

// Opens each window from its button, checks where its frame stands, and
// closes it again (Alt+F4 on openbox).
void openEach(const XScreen& screen, const QString& main, const std::vector<Opening>& openings)
{
    const QRect tabs = tabStrip(screen.clientArea(main));
    const QRect desk(0, 0, 1280, 1024);
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        const QString title = QString::fromUtf8(o.title);
        chooseAndClick(screen, main, o);
        ASSERT_TRUE(screen.waitForWindow(title)) << "never opened";
        const QString window = screen.windowNamed(title);
        QRect frame;
        ASSERT_TRUE(waitUntil([&] { return !(frame = frameOf(screen, window)).isNull(); })) << "never framed";
        screen.settled();
        frame = frameOf(screen, window);
        const QRect client = screen.clientArea(window);
        EXPECT_GE(frame.left(), 0) << frame.left();
        EXPECT_GE(frame.top(), 0) << "the title bar is above the screen: " << frame.top();
        EXPECT_LE(frame.right(), desk.right()) << frame.right();
        EXPECT_LE(client.top(), desk.bottom()) << "the title bar is below the screen";
        if (!o.atTheCorner) {
            EXPECT_FALSE(frame.intersects(tabs))
                << "over the main window's page tabs: frame at " << frame.left() << ", " << frame.top();
        }
        screen.activate(window);
        screen.key(QStringLiteral("alt+F4"));
        EXPECT_TRUE(screen.waitForNoWindow(title)) << "did not close";
    }
}

// Minimizes the window its button opens, brings it back by the button,
// minimizes it again and brings it back by its Ctrl key.
void minimizeAndBringBack(const XScreen& screen, const QString& main, const Opening& o, const QString& ctrlKey)
{
    const QString title = QString::fromUtf8(o.title);
    chooseAndClick(screen, main, o);
    ASSERT_TRUE(screen.waitForWindow(title));
    const QString window = screen.windowNamed(title);
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(window) >= 0; }));
    screen.xdo({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    ASSERT_TRUE(waitUntil([&] { return iconic(screen, window); })) << "it did not minimize";
    chooseAndClick(screen, main, o);
    EXPECT_TRUE(waitUntil([&] { return !iconic(screen, window); })) << "its button left it minimized";
    screen.xdo({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    ASSERT_TRUE(waitUntil([&] { return iconic(screen, window); })) << "it did not minimize";
    screen.activate(main);
    screen.key(ctrlKey);
    EXPECT_TRUE(waitUntil([&] { return !iconic(screen, window); })) << ctrlKey.toStdString() << " left it minimized";
}

TEST(ToolWindowPlacesEndToEnd, TheInputEditionsToolWindowsOpenOnTheScreenClearOfTheTabs)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    const QString main = screen.inputEditionPastStartup();
    ASSERT_FALSE(main.isEmpty()) << "no main window, or the start-up timer never closed the splash";

    const QPoint aux(309, 12); // the tab "補助Ｗ"
    const Opening liaison{"連絡窓表示", aux, {67, 41}, "^連絡"};
    openEach(screen, main,
             {
                 liaison,
                 {"ワ停止モニター", aux, {69, 87}, "^ワ停止モニター"},
                 {"テンプレート前ロールモニター", aux, {81, 122}, "^テンプレート前ロールモニター"},
                 {"テンプレート前ロール", aux, {230, 148}, "^テンプレート・前ロール"},
                 {"テロップ表示", aux, {67, 150}, "^お知らせ"},
                 {"サブ入力W", aux, {67, 178}, "^サブ入力ウィンド", true},
                 {"ルビ送信", aux, {180, 178}, "^サブ入力ウィンド", true},
                 {"インターネット", aux, {67, 206}, "^インターネット"},
                 {"スライド送信", aux, {65, 253}, "^スライド前ロール送信", true},
                 {"カラオケ・送信リモコン", aux, {92, 288}, "^カラオケ・送信リモコン"},
                 {"確認修正パレット表示", aux, {380, 58}, "^確認・修正パレット"},
                 {"モニター (パレット)", aux, {485, 58}, "^確認修正モニター"},
                 {"訂正送信", aux, {360, 234}, "^訂正送信$"},
                 {"モニター表示 (8人)", aux, {447, 310}, "^８人モニター"},
             });
    minimizeAndBringBack(screen, main, liaison, QStringLiteral("ctrl+r"));

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    program->waitForFinished(kPatientMs);
}

TEST(ToolWindowPlacesEndToEnd, TheDisplayEditionsToolWindowsOpenOnTheScreenClearOfTheTabs)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitPastStartup()) << "no main window, or the start-up timer never closed the splash";
    const QString main = screen.windowNamed(QStringLiteral("Ａｒｖｏ"));
    ASSERT_FALSE(main.isEmpty());

    const QPoint aux(354, 12);   // the tab "補助Ｗ"
    const QPoint norvi(485, 12); // the tab "★Norvi用"
    const Opening liaison{"連絡窓表示", aux, {277, 350}, "^連絡"};
    openEach(screen, main,
             {
                 {"モニター表示 (8人)", aux, {309, 82}, "^８人モニター"},
                 {"ルビ送信", aux, {195, 130}, "^ルビ送信$"},
                 liaison,
                 {"スライド前ロール", aux, {390, 350}, "^スライド前ロール", true},
                 {"リモコン表示", aux, {64, 428}, "^カラオケ・リモコン"},
                 {"テロップ表示", aux, {221, 428}, "^お知らせ"},
                 {"設定送信W", aux, {379, 428}, "^設定送信ウィンド", true},
                 {"手書き", aux, {537, 428}, "^手書き$"},
                 {"卓球(30入力枠)", norvi, {89, 58}, "^試合結果・入力"},
             });
    // The result sheet's button opens its format window with it, which
    // stays on top: beside the sheet, not over it, and clear of the tabs.
    const Opening sheetButton{"卓球(30入力枠)", norvi, {89, 58}, "^試合結果・入力"};
    if (screen.hasWindow(QStringLiteral("^試合結果フォーマット"))) {
        const QString format = screen.windowNamed(QStringLiteral("^試合結果フォーマット"));
        screen.activate(format);
        screen.key(QStringLiteral("alt+F4"));
        ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^試合結果フォーマット")));
    }
    chooseAndClick(screen, main, sheetButton);
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^試合結果・入力")));
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^試合結果フォーマット")));
    const QString sheet = screen.windowNamed(QStringLiteral("^試合結果・入力"));
    const QString format = screen.windowNamed(QStringLiteral("^試合結果フォーマット"));
    QRect sheetFrame, formatFrame;
    ASSERT_TRUE(waitUntil([&] {
        return !(sheetFrame = frameOf(screen, sheet)).isNull() && !(formatFrame = frameOf(screen, format)).isNull();
    }));
    screen.settled();
    sheetFrame = frameOf(screen, sheet);
    formatFrame = frameOf(screen, format);
    EXPECT_GE(formatFrame.top(), 0);
    EXPECT_FALSE(formatFrame.intersects(tabStrip(screen.clientArea(main))));
    EXPECT_FALSE(formatFrame.intersects(sheetFrame))
        << "the format window at " << formatFrame.left() << ", " << formatFrame.top() << " over the sheet at "
        << sheetFrame.left() << ", " << sheetFrame.top();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/result-sheet-and-format.png"));
    for (const QString& w : {format, sheet}) {
        screen.activate(w);
        screen.key(QStringLiteral("alt+F4"));
    }
    EXPECT_TRUE(screen.waitForNoWindow(QStringLiteral("^試合結果")));
    minimizeAndBringBack(screen, main, liaison, QStringLiteral("ctrl+r"));

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    program->waitForFinished(kPatientMs);
}

} // namespace
} // namespace mirelo::testing
