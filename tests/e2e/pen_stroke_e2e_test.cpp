// The handwriting pad of a real display edition on an X screen without a
// window manager, fed by a scripted partner: with "パートナーから受信する。"
// and "メインウィンドの「枠なし」画面に表示する。" on from the start-up file,
// the partner makes the screen frameless (its notice held back, so that
// no box covers the screen) and sends a pen move and a pen line; the frameless screen shows a 4-pixel line in the display's text
// colour. The same datagrams from a host that is not the partner draw
// nothing. Then a caption line scrolls the stage up with the text, and a
// press and drag on the screen span the cut sheet's rubber band, the
// pointer kept on the screen.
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

} // namespace
} // namespace mirelo::testing
