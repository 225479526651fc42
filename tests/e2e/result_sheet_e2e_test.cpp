// The table-tennis result sheet on a real X screen, the display edition in
// a host of a test LAN, used as an operator does:
// - Ctrl+T and Ctrl+U raise the result windows only once they are shown,
//   and "卓球（３０入力枠）" opens both on top; "常に前面にする。" takes both
//   off the top and back;
// - the fields are emptied with "入力消", results are typed into them, and
//   after "枠なし画面" "表示（ﾁｪｯｸ）" shows each typed result at its field's
//   place on the frameless caption screen and nothing elsewhere (with
//   MIRELO_E2E_PICTURES set, the picture result-sheet.png is taken here);
// - "送・表→次頁" on the last page brings its message up where it can be
//   seen and answered above the sheet;
// - with the frame back (F1), "枠なし画面" shows the sheet again, the last
//   page drawn, not the slide window's page.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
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
// On the sheet, the group "送信＆表示" at (180, 0): its buttons' centres.
constexpr QPoint kButton17(180 + 6 + 40, 14 + 10); // "送・表→次頁"
constexpr QPoint kButton1(180 + 6 + 40, 58 + 10);  // "表示（ﾁｪｯｸ）"
constexpr QPoint kButton16(180 + 6 + 40, 80 + 10); // "枠なし画面"
constexpr QPoint kButton14(180 + 100 + 40, 14 + 10); // "入力消"
// The fields lie on the sheet area, 131 pixels down (under the top panel
// and its bar), at their page places.
constexpr int kSheetAreaTop = 131;

const QString kSheet = QStringLiteral("試合結果・入力＆送信");
const QString kFormat = QStringLiteral("試合結果フォーマット指定");

// A result typed into a field: the field's place and size on the page (its
// default), and the text.
struct Typed {
    int field;
    QRect place;
    const char* text;
};
const Typed kResults[] = {
    {1, {288, 40, 73, 20}, "A"},
    {2, {56, 152, 200, 20}, "やまだ　はなこ"},
    {3, {24, 173, 240, 27}, "山田　花子"},
    {4, {56, 200, 200, 20}, "東京都"},
    {5, {288, 176, 89, 20}, "101"},
    {6, {400, 176, 65, 20}, "肢体"},
    {7, {480, 176, 49, 20}, "40"},
    {8, {560, 168, 49, 27}, "1"},
    {10, {24, 246, 240, 27}, "佐藤　一郎"},
    {12, {288, 256, 89, 20}, "102"},
    {15, {560, 248, 49, 27}, "2"},
    {17, {24, 322, 240, 27}, "鈴木　次郎"},
    {19, {288, 328, 89, 20}, "103"},
    {22, {560, 320, 49, 27}, "3"},
    {24, {24, 400, 240, 27}, "高橋　三郎"},
    {26, {288, 408, 89, 20}, "104"},
    {29, {560, 400, 49, 27}, "4"},
};
// Places of fields left empty: nothing may be drawn there.
const QRect kLeftEmpty[] = {{56, 225, 200, 20}, {400, 256, 65, 20}, {552, 456, 65, 20}};

QString activeWindow(const XScreen& screen) { return screen.xdo({QStringLiteral("getactivewindow")}); }

TEST(ResultSheetEndToEnd, TypedResultsShowOnTheFramelessCaptionScreenAndEveryWindowAndBoxCanBeReached)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    // Room for the caption screen at (0, 0), 640 by 480, and both result
    // windows beside it.
    XScreen screen(1680, 1050);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen.windowNamed(QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());
    screen.activate(main);

    // Hidden, the result windows stay hidden under their shortcuts.
    screen.key(QStringLiteral("ctrl+t"));
    screen.key(QStringLiteral("ctrl+u"));
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kSheet) && !screen.hasWindow(kFormat); }, 2000, 200))
        << "a shortcut opened a hidden result window";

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

    // The operator puts the result windows beside the caption screen, then
    // takes the frame away: the sheet stays on top of the frameless screen.
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), sheet, QStringLiteral("700"),
                QStringLiteral("20")});
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), format, QStringLiteral("1360"),
                QStringLiteral("20")});
    screen.activate(sheet);
    const QPoint at = screen.clientArea(sheet).topLeft();
    const auto clickSheet = [&](QPoint p) { screen.click(at.x() + p.x(), at.y() + p.y()); };
    clickSheet(kButton16);
    EXPECT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "the caption screen kept its frame";
    EXPECT_TRUE(screen.onTop(sheet)) << "the frameless screen took the sheet off the top";

    // The fields emptied and the empty sheet shown: the backdrop alone. The
    // page line puts the caption screen at (0, 0), 640 by 480.
    clickSheet(kButton14);
    const QImage before = screen.settled();
    clickSheet(kButton1);
    ASSERT_TRUE(waitUntil([&] {
        const QRect r = screen.clientArea(main);
        return r.topLeft() == QPoint(0, 0) && r.width() >= 640 && r.height() >= 480;
    })) << "the page did not place the caption screen: it stands at " << screen.clientArea(main).x() << ","
        << screen.clientArea(main).y() << " " << screen.clientArea(main).width() << "x"
        << screen.clientArea(main).height();
    ASSERT_FALSE(screen.waitForChange(before, QRect(0, 0, 640, 480), 2000).isNull()) << "the empty sheet never showed";
    const QImage empty = screen.settled();
    const QRect shown(0, 0, 640, 480);
    ASSERT_FALSE(shown.intersects(screen.clientArea(sheet))) << "the sheet covers the caption screen";
    // The table's header band: the backdrop's, not the display's own colour
    // and not white.
    const QRgb band = empty.pixel(shown.left() + 40, shown.top() + 124);
    EXPECT_NE(band, empty.pixel(shown.left() + 5, shown.top() + 470));
    EXPECT_NE(qRgb(255, 255, 255), band);

    // Results typed into the fields, each waited for on the sheet. xdotool
    // types a character that has no key by remapping a spare key for it;
    // typed slowly, the program has read each new mapping before its key.
    for (const Typed& t : kResults) {
        SCOPED_TRACE("field " + std::to_string(t.field));
        const QRect onSheet = t.place.translated(at.x(), at.y() + kSheetAreaTop);
        screen.click(onSheet.left() + 4, onSheet.center().y());
        const QImage blank = screen.settled();
        screen.xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("150"),
                    QString::fromUtf8(t.text)});
        EXPECT_FALSE(screen.waitForChange(blank, onSheet, 8).isNull()) << "the field never showed " << t.text;
    }

    // "表示（ﾁｪｯｸ）": each result at its field's place, nothing where a field
    // was left empty, the backdrop unchanged around them.
    const QImage typed = screen.settled();
    clickSheet(kButton1);
    ASSERT_FALSE(screen.waitForChange(typed, shown, 400).isNull()) << "the typed sheet never showed";
    // On a busy machine the page may still be drawing when the screen
    // first holds still: waited for until every field shows.
    QImage page;
    waitUntil([&] {
        page = screen.settled();
        return std::all_of(std::begin(kResults), std::end(kResults), [&](const Typed& t) {
            return XScreen::differingPixels(empty, page, t.place.translated(shown.topLeft())) > 12;
        });
    });
    for (const Typed& t : kResults)
        EXPECT_GT(XScreen::differingPixels(empty, page, t.place.translated(shown.topLeft())), 12)
            << "field " << t.field << " (" << t.text << ") is not on the caption screen";
    for (const QRect& r : kLeftEmpty)
        EXPECT_EQ(0, XScreen::differingPixels(empty, page, r.translated(shown.topLeft())))
            << "something drawn at " << r.x() << "," << r.y();
    EXPECT_EQ(band, page.pixel(shown.left() + 40, shown.top() + 124)) << "the backdrop changed";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        page.copy(shown).save(QString::fromUtf8(dir) + QStringLiteral("/result-sheet.png"));

    // "送・表→次頁" on the only page: its message comes up above the sheet
    // and is answered from the keyboard, and the sheet is usable again.
    const QString box = QStringLiteral("^mirelo-arvo-scoreboard$");
    clickSheet(kButton17);
    ASSERT_TRUE(screen.waitForWindow(box)) << "no message on the last page";
    const QString message = screen.windowNamed(box);
    EXPECT_TRUE(waitUntil([&] { return activeWindow(screen) == message; }, kPatientMs, 200))
        << "the message is not the active window";
    EXPECT_TRUE(screen.onTop(message)) << "the message lies under the sheet";
    screen.key(QStringLiteral("Return"));
    EXPECT_TRUE(screen.waitForNoWindow(box)) << "the message could not be answered";
    EXPECT_TRUE(screen.hasWindow(kSheet));

    // F1 on the frameless screen brings the frame back; "枠なし画面" then
    // shows the sheet as it was drawn last.
    screen.activate(main);
    screen.key(QStringLiteral("F1"));
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "F1 gave no frame back";
    screen.settled();
    screen.activate(sheet);
    clickSheet(kButton16);
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "\"枠なし画面\" kept the frame";
    QImage again;
    int off = -1;
    EXPECT_TRUE(waitUntil([&] {
        again = screen.settled();
        off = XScreen::differingPixels(page, again, shown);
        return screen.clientArea(main).topLeft() == QPoint(0, 0) && off < 300;
    })) << "the frameless screen does not show the sheet: " << off << " pixels differ";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        again.copy(shown).save(QString::fromUtf8(dir) + QStringLiteral("/result-sheet-again.png"));
}

} // namespace
} // namespace mirelo::testing
