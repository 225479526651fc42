// The slide window on a real X screen with a window manager (openbox), the
// display edition in a host of a test LAN, used as an operator does: Ctrl+L
// from the main window raises the slide window only while it is shown;
// "枠無" takes the main window's frame away and leaves the slide window
// active with the focus in its index; closing the slide window gives the frame back.
// F1 on the slide screen gives the framed window back as it was: its rows,
// spacing and input part, the newest caption line wholly above the input
// part.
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

namespace mirelo::testing {
namespace {

const QString kSlideWindow = QStringLiteral("スライド前ロール");
// "枠無" in the slide window's top panel.
constexpr QPoint kButton17(184 + 30, 40 + 13);

TEST(SlideWindowEndToEnd, CtrlLRaisesTheSlideWindowOnlyWhileShownAndItsFramelessButtonTakesTheFrameAway)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 900);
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
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "the main window has no frame";

    // Hidden, the slide window stays hidden under Ctrl+L.
    screen.activate(main);
    screen.key(QStringLiteral("ctrl+l"));
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kSlideWindow); }, 2000, 200))
        << "Ctrl+L showed the hidden slide window";

    // "スライド前ロール" on the page "補助Ｗ" (seven pages on): the slide
    // window, and the slide screen without a frame.
    const QPoint origin = screen.clientArea(main).topLeft();
    ASSERT_TRUE(screen.turnPages(7));
    screen.click(origin.x() + 2 + 320 + 8 + 60, origin.y() + 24 + 296 + 18 + 12);
    ASSERT_TRUE(screen.waitForWindow(kSlideWindow));
    const QString slide = screen.windowNamed(kSlideWindow);
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "the slide screen kept its frame";
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), slide, QStringLiteral("700"), QStringLiteral("60")});

    // F1 on the slide screen brings the frame back; "枠無" takes it away
    // again and leaves the slide window active.
    screen.activate(main);
    screen.key(QStringLiteral("F1"));
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "F1 gave no frame back";
    screen.activate(slide);
    const QPoint at = screen.clientArea(slide).topLeft();
    // The window opens on "表示・送信", whose index is a white box here; its
    // tab walk (eight ticks of 300 ms from the opening) brings "作成・修正"
    // and then "表示・送信" again, and changes nothing visible after that.
    // The walk is over once the index has stood longer than the walk takes.
    const QRect index(at.x() + 8, at.y() + 100 + 24 + 34 + 2, 290, 140);
    const auto indexShows = [&] {
        const QImage shot = screen.grab();
        int white = 0, all = 0;
        for (int y = index.top(); y <= index.bottom(); y += 4)
            for (int x = index.left(); x <= index.right(); x += 4, ++all)
                white += qGray(shot.pixel(x, y)) > 250;
        return white * 10 > all * 9;
    };
    ASSERT_TRUE(waitUntil([&] { return indexShows() && keepsHolding(indexShows, 3000); }))
        << "the tab walk never brought the index";
    // The user goes to "作成・修正" and back to "表示・送信", which builds the
    // index.
    const QImage showing = screen.settled();
    screen.click(at.x() + 95, at.y() + 100 + 12);
    ASSERT_FALSE(screen.waitForChange(showing, index, 200).isNull()) << "no editing tab";
    const QImage editing = screen.settled();
    screen.click(at.x() + 30, at.y() + 100 + 12);
    ASSERT_FALSE(screen.waitForChange(editing, index, 200).isNull()) << "no index tab";
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), index) > 100; })) << "the index stayed empty";
    screen.click(at.x() + kButton17.x(), at.y() + kButton17.y());
    EXPECT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "\"枠無\" left the frame";
    EXPECT_TRUE(waitUntil([&] { return screen.activeWindow() == slide; }, kPatientMs, 200))
        << "the slide window is not active after \"枠無\"";
    // With "表示・送信" showing, the focus is in the index: Up there selects
    // the line above the caret, or, on its first line, Down the next one.
    const QImage before = screen.settled();
    screen.key(QStringLiteral("Up"));
    if (screen.waitForChange(before, index, 20, 3000).isNull())
        screen.key(QStringLiteral("Down"));
    EXPECT_FALSE(screen.waitForChange(before, index, 20).isNull()) << "the arrows did not reach the index";

    // Shown, Ctrl+L from the main window brings it forward.
    screen.activate(main);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == main; }, kPatientMs, 200));
    screen.key(QStringLiteral("ctrl+l"));
    EXPECT_TRUE(waitUntil([&] { return screen.activeWindow() == slide; }, kPatientMs, 200)) << "Ctrl+L raised nothing";

    // Closed, it gives the frame back, and Ctrl+L no longer shows it.
    screen.activate(slide);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(screen.waitForNoWindow(kSlideWindow)) << "the slide window did not close";
    EXPECT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "closing gave no frame back";
    screen.activate(main);
    screen.key(QStringLiteral("ctrl+l"));
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kSlideWindow); }, 2000, 200))
        << "Ctrl+L showed the closed slide window";
}

// The rows of the client area, from its top, down to the last one that
// shows the caption screen's cyan in column x.
int captionFloor(const QImage& shot, const QRect& client, int x)
{
    int floor = -1;
    for (int y = 0; y < client.height(); ++y) {
        const QRgb p = shot.pixel(client.left() + x, client.top() + y);
        if (qRed(p) < 60 && qGreen(p) > 200 && qBlue(p) > 200)
            floor = y;
    }
    return floor;
}

TEST(SlideWindowEndToEnd, F1OnTheSlideScreenGivesTheFramedWindowBackAsItWas)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 900);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Black text on cyan, so that the caption screen tells from the input
    // part below it.
    ASSERT_TRUE(writeStartupFile(folder.path().toStdString(), "008:0:表示部のフォントの色\r\n"
                                                               "010:16776960:表示部の背景色\r\n"));
    const std::string a = lan.address(1), b = lan.address(2);
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen.windowNamed(QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "the main window has no frame";
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));

    // Enough caption lines to fill the screen, so that the last one stands
    // just above the input part.
    const QRect client = screen.clientArea(main);
    QImage shot = screen.settled();
    for (int i = 1; i <= 9; ++i) {
        partner.sendTo(a, 6711, text::sj("字幕の行") + std::to_string(i));
        shot = screen.waitForChange(shot, client, 100);
        ASSERT_FALSE(shot.isNull()) << "caption line " << i << " never showed";
    }
    const QImage before = screen.settled();
    const int floor = captionFloor(before, client, client.width() / 2);
    ASSERT_GT(floor, client.height() / 2) << "no caption screen over an input part";
    ASSERT_LT(floor, client.height() - 20) << "no input part below the caption screen";

    // "スライド前ロール" with "自分に表示する": the bare slide screen.
    screen.activate(main);
    ASSERT_TRUE(screen.turnPages(7));
    const QPoint origin = client.topLeft();
    screen.click(origin.x() + 2 + 320 + 8 + 60, origin.y() + 24 + 296 + 18 + 12);
    ASSERT_TRUE(screen.waitForWindow(kSlideWindow));
    const QString slide = screen.windowNamed(kSlideWindow);
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) == 0; })) << "no bare slide screen";
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), slide, QStringLiteral("700"), QStringLiteral("60")});

    // F1 there: the frame, and the window as it was.
    screen.activate(main);
    screen.key(QStringLiteral("F1"));
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) > 0; })) << "F1 gave no frame back";
    // Where it stood and as large, its title bar on the screen again.
    QRect back;
    ASSERT_TRUE(waitUntil([&] {
        back = screen.clientArea(main);
        return back == client;
    })) << "the window came back at " << back.x() << "," << back.y() << " " << back.width() << "x" << back.height()
        << ", not at " << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();
    screen.xdo({QStringLiteral("windowminimize"), QStringLiteral("--sync"), slide});
    QImage after;
    int floorAfter = -1;
    EXPECT_TRUE(waitUntil([&] {
        after = screen.settled();
        floorAfter = captionFloor(after, back, back.width() / 2);
        return floorAfter == floor;
    })) << "the caption screen ends at " << floorAfter << ", not " << floor << " as before";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES")) {
        before.copy(client).save(QString::fromUtf8(dir) + QStringLiteral("/way-back-before.png"));
        after.copy(back).save(QString::fromUtf8(dir) + QStringLiteral("/way-back-after.png"));
    }
    // The same rows at the same spacing, over the same input part.
    const QImage was = before.copy(client), is = after.copy(back);
    EXPECT_LT(XScreen::differingPixels(was, is), 200) << "the framed window is not as it was";

    // The next line: wholly visible, nothing of it under the input part.
    partner.sendTo(a, 6711, text::sj("戻った後の行"));
    const QImage next = screen.waitForChange(after, back, 100);
    ASSERT_FALSE(next.isNull()) << "the line after the way back never showed";
    const QRect lastRow(back.left(), back.top() + floor - 1, back.width(), 2);
    EXPECT_EQ(XScreen::inkIn(next, lastRow), 0) << "the newest line reaches under the input part";
    EXPECT_GT(XScreen::inkIn(next, QRect(back.left(), back.top() + floor - 80, back.width(), 78)), 50)
        << "the newest line is not at the foot of the caption screen";
}

} // namespace
} // namespace mirelo::testing
