// Line karaoke received by a real display edition on an X screen without a
// window manager: its start-up file turns "受信する" on (key 176), a
// scripted partner sends 25 caption lines, two line steps and then the
// slider position 50 on the karaoke port. The same datagram from a host of the LAN that is
// not the partner changes nothing; the partner's colours the rows above
// the karaoke row whole and the karaoke row left of half the client width.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;
constexpr int kKaraokePort = 6728;

bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }
bool isDark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

// The rows of text of a screenshot, top to bottom: the bands of lines that
// hold ink (red or dark), and in each band how much of it is red or dark
// left and right of the middle.
struct Band {
    int top = 0, bottom = 0;
    int redLeft = 0, redRight = 0, darkLeft = 0, darkRight = 0;
};

std::vector<Band> bandsOf(const QImage& shot, const QRect& area)
{
    std::vector<Band> bands;
    const int middle = area.left() + area.width() / 2;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        Band row;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const bool left = x < middle;
            if (isRed(p))
                ++(left ? row.redLeft : row.redRight);
            else if (isDark(p))
                ++(left ? row.darkLeft : row.darkRight);
        }
        const bool ink = row.redLeft + row.redRight + row.darkLeft + row.darkRight > 0;
        if (ink && !inBand) {
            bands.push_back(Band{y, y});
        }
        if (ink) {
            Band& b = bands.back();
            b.bottom = y;
            b.redLeft += row.redLeft;
            b.redRight += row.redRight;
            b.darkLeft += row.darkLeft;
            b.darkRight += row.darkRight;
        }
        inBand = ink;
    }
    return bands;
}

int redPixels(const QImage& shot, const QRect& area)
{
    int n = 0;
    for (const Band& b : bandsOf(shot, area))
        n += b.redLeft + b.redRight;
    return n;
}

TEST(KaraokeEndToEnd, ThePartnersPositionColoursTheRowsAboveWholeAndTheKaraokeRowToHalfTheWidth)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1024, 768, false);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        std::ofstream startup(folder.path().toStdString() + "/" + "自動読込表示設定.dp9", std::ios::binary);
        startup << text::sj("999:＜番号付き表示設定ファイル２＞\r\n176:on:「色変わり」受信する。\r\n");
    }
    QProcessEnvironment env = screen.programEnvironment();
    env.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"), env);
    ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const QString main = screen.windowNamed(QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());
    const qint64 pid = program->processId();
    const std::string at = lan.address(1);
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(lan.address(2), at, kPatientMs));

    for (int i = 0; i < 25; ++i) {
        waitUntilTaken(pid, kTextPort);
        partner.sendTo(at, kTextPort, text::sj("カラオケの字幕の一行ですカラオケの字幕の一行です") + std::to_string(i));
    }
    waitUntilTaken(pid, kTextPort);
    const QRect client = screen.clientArea(main);
    ASSERT_FALSE(client.isEmpty());
    // The caption screen: the client area's upper part, where the rows are.
    const QRect rows(client.left(), client.top(), client.width(), client.height() / 2);
    const QImage scrolled = screen.settled();
    ASSERT_GE(bandsOf(scrolled, rows).size(), 3u) << "the captions did not show";
    ASSERT_EQ(redPixels(scrolled, rows), 0);

    // Another host of the LAN: its cue is not the partner's.
    {
        const int stranger = udpSocketIn(lan.namespacePath(3), 0);
        ASSERT_GE(stranger, 0);
        sendTo(stranger, addressOf(at, kKaraokePort), "50");
        ::close(stranger);
        waitUntilTaken(pid, kKaraokePort);
        EXPECT_TRUE(keepsHolding([&] { return redPixels(screen.grab(), rows) == 0; }, 1500))
            << "a cue from another host coloured the screen";
    }

    // The karaoke line stands on the top row after the scroll: two line
    // steps bring it down, and rows above it to colour whole.
    for (const char* cue : {"$next$", "$next$", "50"}) {
        partner.sendTo(at, kKaraokePort, cue);
        waitUntilTaken(pid, kKaraokePort);
    }
    ASSERT_TRUE(waitUntil([&] { return redPixels(screen.grab(), rows) > 0; })) << "the partner's cue coloured nothing";
    // Line by line of pixels: the karaoke row is red left of the middle
    // only and dark right of it; the rows above it are red right of the
    // middle too, and all of them lie above it.
    const QImage shot = screen.settled();
    const int middle = rows.left() + rows.width() / 2;
    int firstKaraoke = -1, lastWhole = -1;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        int redLeft = 0, redRight = 0, darkRight = 0;
        for (int x = rows.left(); x <= rows.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (isRed(p))
                ++(x < middle ? redLeft : redRight);
            else if (isDark(p) && x >= middle)
                ++darkRight;
        }
        if (redRight > 0)
            lastWhole = y;
        if (redLeft > 0 && redRight == 0 && darkRight > 0 && firstKaraoke < 0)
            firstKaraoke = y;
    }
    ASSERT_GE(firstKaraoke, 0) << "no row coloured only left of the middle";
    ASSERT_GE(lastWhole, 0) << "no row coloured whole";
    EXPECT_LT(lastWhole, firstKaraoke) << "a row coloured whole below the karaoke row";

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
