// The handwriting pad of a real display edition on an X screen without a
// window manager, fed by a scripted partner: with "パートナーから受信する。"
// and "メインウィンドの「枠なし」画面に表示する。" on from the start-up file,
// the partner makes the screen frameless (its notice held back, so that
// no box covers the screen) and sends a pen move and a pen line; the frameless screen shows a 4-pixel line in the display's text
// colour. The same datagrams from a host that is not the partner draw
// nothing. Then a caption line scrolls the stage up with the text, and a
// press and drag on the screen span the cut sheet's rubber band, the
// pointer kept on the screen. The pad's own stage, opened from the
// start-up file, fills its page, and a drag of the mouse over it draws and
// goes to the partner.
#include "host_tap.h"
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kPenPort = 6737;
// The text red on white, so that the line tells from the screen.
constexpr QRgb kText = qRgb(255, 0, 0);
constexpr QRgb kBack = qRgb(255, 255, 255);

bool near(QRgb p, QRgb q) { return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 60; }

// The rows of column x within [top, bottom] that show the colour.
int rowsOf(const QImage& shot, const QRect& client, int x, int top, int bottom, QRgb colour)
{
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        n += near(shot.pixel(client.left() + x, client.top() + y), colour);
    return n;
}

TEST(PenStrokeEndToEnd, APartnersPenLineShowsOnTheFramelessScreenAndAStrangersDoesNot)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024, false);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeStartupFile(folder.path().toStdString(), "008:255:表示部のフォントの色\r\n"
                                                               "010:16777215:表示部の背景色\r\n"
                                                               "468:true:受信する\r\n"
                                                               "469:true:表示に合成する\r\n"
                                                               "803:false:メッセージを抑制\r\n"));
    const std::string a = lan.address(1), b = lan.address(2);
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen.windowNamed(QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());

    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));
    const QImage framed = screen.settled();
    ASSERT_TRUE(partner.sendBatch(program->processId(), a, {"612:true:x"}));
    ASSERT_FALSE(screen.waitForChange(framed, screen.clientArea(main), 1000).isNull()) << "612 changed nothing";
    QRect client;
    ASSERT_TRUE(waitUntil([&] {
        client = screen.clientArea(main);
        return client.width() > 320 && client.height() > 220;
    }));
    const QImage before = screen.settled();
    ASSERT_GT(rowsOf(before, client, 200, 90, 110, kBack), 15) << "the frameless screen is not the display's background";

    // A stranger's move and line, then the partner's.
    const int stranger = udpSocketIn(lan.namespacePath(3), 0);
    ASSERT_GE(stranger, 0);
    sendTo(stranger, addressOf(a, kPenPort), "-1000200");
    sendTo(stranger, addressOf(a, kPenPort), "3000200");
    partner.sendTo(a, kPenPort, "-1000100");
    partner.sendTo(a, kPenPort, "3000100");
    const QImage drawn = screen.waitForChange(before, client, 200);
    ::close(stranger);
    ASSERT_FALSE(drawn.isNull()) << "the partner's line never showed";

    for (const int x : {110, 200, 290}) {
        SCOPED_TRACE("x " + std::to_string(x));
        const int rows = rowsOf(drawn, client, x, 90, 110, kText);
        EXPECT_GE(rows, 3);
        EXPECT_LE(rows, 6) << "the line is not 4 pixels wide";
    }
    EXPECT_EQ(rowsOf(drawn, client, 80, 90, 110, kText), 0) << "drawn left of its start";
    EXPECT_EQ(rowsOf(drawn, client, 320, 90, 110, kText), 0) << "drawn right of its end";
    EXPECT_EQ(rowsOf(drawn, client, 200, 190, 210, kText), 0) << "the stranger's line was drawn";

    // A caption line from the partner scrolls the screen: the stage, the
    // screen's background layer, moves up with it.
    partner.sendTo(a, 6711, text::sj("ただいまより"));
    QImage scrolled;
    EXPECT_TRUE(waitUntil([&] {
        scrolled = screen.grab();
        return rowsOf(scrolled, client, 200, 90, 110, kText) == 0 && rowsOf(scrolled, client, 200, 0, 89, kText) >= 3;
    })) << "the pen line did not move up with the scroll";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/pen-stage-scrolled.png"));

    // A press and a drag on the screen span the cut sheet's rubber band, 4
    // pixels wide; dragged past the screen's right edge, the corner stays on
    // the screen and the pointer is put back on it.
    const QImage unbanded = screen.settled();
    const auto xdo = [&](const QStringList& args) { return screen.run(QStringLiteral("xdotool"), args); };
    xdo({QStringLiteral("mousemove"), QString::number(client.left() + 150), QString::number(client.top() + 140)});
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    xdo({QStringLiteral("mousemove"), QString::number(client.left() + 250), QString::number(client.top() + 200)});
    QImage banded;
    EXPECT_TRUE(waitUntil([&] {
        banded = screen.grab();
        const int top = rowsOf(banded, client, 200, 130, 150, kText) - rowsOf(unbanded, client, 200, 130, 150, kText);
        const int bottom = rowsOf(banded, client, 200, 190, 210, kText) - rowsOf(unbanded, client, 200, 190, 210, kText);
        return top >= 3 && top <= 6 && bottom >= 3 && bottom <= 6;
    })) << "no 4-pixel rubber band from (150, 140) to (250, 200)";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        banded.save(QString::fromUtf8(dir) + QStringLiteral("/pen-rubber-band.png"));
    xdo({QStringLiteral("mousemove"), QString::number(client.right() + 60), QString::number(client.top() + 200)});
    QString at;
    EXPECT_TRUE(waitUntil([&] {
        at = xdo({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
        return at.contains(QStringLiteral("X=%1\n").arg(client.left() + client.width())) &&
               at.contains(QStringLiteral("Y=%1\n").arg(client.top() + 200));
    })) << "the pointer stayed at " << at.toStdString() << " (screen right edge " << client.left() + client.width()
        << ")";
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The extent of the largest run of a colour along the row and the column
// through a point of the shot.
QSize runThrough(const QImage& shot, QPoint at, QRgb colour)
{
    const auto run = [&](int dx, int dy) {
        int n = 0;
        for (QPoint p = at + QPoint(dx, dy); shot.rect().contains(p) && near(shot.pixel(p), colour); p += QPoint(dx, dy))
            ++n;
        return n;
    };
    if (!near(shot.pixel(at), colour))
        return {};
    return {1 + run(-1, 0) + run(1, 0), 1 + run(0, -1) + run(0, 1)};
}

int pixelsOf(const QImage& shot, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(shot.pixel(x, y), colour);
    return n;
}

TEST(PenStrokeEndToEnd, ThePadsStageFillsItsPageAndADragOnItDrawsAndGoesToThePartner)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A pad larger than its design size, beside the main window.
    ASSERT_TRUE(writeStartupFile(folder.path().toStdString(), "462:420:x\r\n"
                                                               "463:640:x\r\n"
                                                               "464:40:x\r\n"
                                                               "465:660:x\r\n"
                                                               "467:true:x\r\n"
                                                               "803:false:メッセージを抑制\r\n"));
    const std::string a = lan.address(1), b = lan.address(2);
    const int strokes = udpSocketIn(lan.namespacePath(2), kPenPort);
    ASSERT_GE(strokes, 0);
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));
    const QString pad = screen.windowOfProcess(program->processId(), QStringLiteral("^手書き$"));
    ASSERT_FALSE(pad.isEmpty()) << "no pad window";
    screen.activate(pad);
    QRect client;
    ASSERT_TRUE(waitUntil([&] {
        client = screen.clientArea(pad);
        return client.width() >= 600 && client.height() >= 380;
    })) << "the pad is " << client.width() << "x" << client.height();

    // "パートナーに送信する。", then the page "ステージ": its tab is the
    // second one, right of "カットシート", below the top panel and the
    // splitter.
    screen.click(client.left() + 4 + 8, client.top() + 16 + 7);
    const int tabs = client.top() + 100 + 3;
    const QImage sheet = screen.settled();
    screen.click(client.left() + 112, tabs + 10);
    // The stage shows its background, at least the box's design size
    // (462x120): as far as the image or the page reaches.
    const QPoint inside(client.left() + 30, tabs + 50);
    QSize stage;
    QRgb ground = 0;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shot = screen.grab();
        ground = shot.pixel(inside);
        stage = runThrough(shot, inside, ground);
        return stage.width() >= 462 && stage.height() >= 120;
    })) << "the stage shows " << stage.width() << "x" << stage.height();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/pad-stage.png"));

    // A drag over the stage draws a line there in the pen's colour and
    // sends the partner its steps, a move first.
    const QRect area(inside, QSize(200, 60));
    const QImage undrawn = screen.settled();
    ASSERT_EQ(pixelsOf(undrawn, area, ground), area.width() * area.height());
    const auto xdo = [&](const QStringList& args) { return screen.run(QStringLiteral("xdotool"), args); };
    xdo({QStringLiteral("mousemove"), QString::number(inside.x() + 20), QString::number(inside.y() + 20)});
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 8; ++step)
        xdo({QStringLiteral("mousemove"), QString::number(inside.x() + 20 + 20 * step),
             QString::number(inside.y() + 20 + 3 * step)});
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([&] { return area.width() * area.height() - pixelsOf(screen.grab(), area, ground) > 40; }))
        << "the drag drew nothing";
    std::vector<std::string> seen;
    bool lineSeen = false;
    waitUntil([&] {
        pollfd p{strokes, POLLIN, 0};
        char buf[64];
        while (::poll(&p, 1, 0) > 0) {
            const ssize_t n = ::recv(strokes, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            seen.emplace_back(buf, static_cast<std::size_t>(n));
            lineSeen = lineSeen || (seen.size() > 1 && seen.back().front() != '-');
        }
        return lineSeen;
    });
    ::close(strokes);
    ASSERT_FALSE(seen.empty()) << "no stroke reached the partner";
    EXPECT_EQ(seen.front().front(), '-') << "the first step is no move: " << seen.front();
    EXPECT_TRUE(lineSeen) << "no line step reached the partner";
}

} // namespace
} // namespace mirelo::testing
