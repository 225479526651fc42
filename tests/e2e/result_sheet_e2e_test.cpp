// The table-tennis result sheet on a real X screen, the display edition in
// a host of a test LAN: Ctrl+T and Ctrl+U raise the result windows only
// once they are shown, "常に前面にする。" takes both off the top and back,
// and "枠なし画面" gives the sheet's page the frameless caption screen
// (with MIRELO_E2E_PICTURES set, the picture result-sheet.png is taken
// here).
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

// "★Ｎｏｒｖｉ用" is the eleventh page; its group "試合結果表示" stands at
// (4, 4), the page 2 pixels in and 24 pixels down.
constexpr int kPagesBeforeNorvi = 10;
constexpr int kButton75X = 2 + 4 + 8 + 75;
constexpr int kButton75Y = 24 + 4 + 18 + 12;
constexpr int kCheckBox57X = 2 + 4 + 166 + 8;
constexpr int kCheckBox57Y = 24 + 4 + 20 + 10;
// On the sheet: "表示（ﾁｪｯｸ）" and "枠なし画面" in the group "送信＆表示" at (180, 0).
constexpr int kButton1X = 180 + 6 + 40;
constexpr int kButton1Y = 58 + 10;
constexpr int kButton16X = 180 + 6 + 40;
constexpr int kButton16Y = 80 + 10;

const QString kSheet = QStringLiteral("試合結果・入力＆送信");
const QString kFormat = QStringLiteral("試合結果フォーマット指定");

QString activeWindow(const XScreen& screen) { return screen.xdo({QStringLiteral("getactivewindow")}); }

TEST(ResultSheetEndToEnd, ShortcutsTopmostSwitchAndTheFramelessPage)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1000);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment env = screen.programEnvironment();
    env.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), env);
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen.windowNamed(QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());
    screen.activate(main);

    // Hidden, the result windows stay hidden under their shortcuts.
    screen.key(QStringLiteral("ctrl+t"));
    screen.key(QStringLiteral("ctrl+u"));
    screen.settled();
    EXPECT_FALSE(screen.hasWindow(kSheet));
    EXPECT_FALSE(screen.hasWindow(kFormat));

    ASSERT_TRUE(screen.turnPages(kPagesBeforeNorvi));
    const QPoint origin = screen.clientArea(main).topLeft();
    screen.click(origin.x() + kButton75X, origin.y() + kButton75Y);
    ASSERT_TRUE(screen.waitForWindow(kSheet)) << "the sheet never showed";
    ASSERT_TRUE(screen.waitForWindow(kFormat)) << "the format window never showed";
    const QString sheet = screen.windowNamed(kSheet);
    const QString format = screen.windowNamed(kFormat);
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(sheet) && screen.onTop(format); })) << "not on top at first";

    // Ctrl+T and Ctrl+U from the main window bring each forward.
    screen.activate(main);
    screen.key(QStringLiteral("ctrl+t"));
    EXPECT_TRUE(waitUntil([&] { return activeWindow(screen) == sheet; }, kPatientMs, 200)) << "Ctrl+T raised nothing";
    screen.activate(main);
    screen.key(QStringLiteral("ctrl+u"));
    EXPECT_TRUE(waitUntil([&] { return activeWindow(screen) == format; }, kPatientMs, 200)) << "Ctrl+U raised nothing";

    // "常に前面にする。" off and on again: both windows follow.
    screen.activate(main);
    screen.click(origin.x() + kCheckBox57X, origin.y() + kCheckBox57Y);
    EXPECT_TRUE(waitUntil([&] { return !screen.onTop(sheet) && !screen.onTop(format); })) << "still on top";
    screen.activate(main);
    screen.click(origin.x() + kCheckBox57X, origin.y() + kCheckBox57Y);
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(sheet) && screen.onTop(format); })) << "not on top again";

    // The sheet goes aside, then "枠なし画面" and "表示（ﾁｪｯｸ）".
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), sheet, QStringLiteral("700"),
                QStringLiteral("40")});
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), format, QStringLiteral("1080"),
                QStringLiteral("40")});
    screen.activate(sheet);
    const QPoint at = screen.clientArea(sheet).topLeft();
    screen.click(at.x() + kButton16X, at.y() + kButton16Y);
    EXPECT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "the caption screen kept its frame";
    const QImage before = screen.settled();
    screen.activate(sheet);
    screen.click(at.x() + kButton1X, at.y() + kButton1Y);
    ASSERT_FALSE(screen.waitForChange(before, {}, 2000).isNull()) << "the page never showed";
    const QImage page = screen.settled();
    // The page line puts the caption screen at (0, 0), 640 by 480.
    const QRect shown = screen.clientArea(main);
    ASSERT_GE(shown.width(), 640);
    ASSERT_GE(shown.height(), 480);
    // The table's header band: not the display's own colour, and not white.
    const QRgb band = page.pixel(shown.left() + 40, shown.top() + 124);
    EXPECT_NE(band, page.pixel(shown.left() + 5, shown.top() + 470));
    EXPECT_NE(qRgb(255, 255, 255), band);
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        page.copy(shown).save(QString::fromUtf8(dir) + QStringLiteral("/result-sheet.png"));
}

} // namespace
} // namespace mirelo::testing
