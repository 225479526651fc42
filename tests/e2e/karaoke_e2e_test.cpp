// Line karaoke received by a real display edition on an X screen without a
// window manager: its start-up file turns "受信する" on (key 176), a
// scripted partner sends 25 caption lines, two line steps and then the
// slider position 50 on the karaoke port. The same datagram from a host of the LAN that is
// not the partner changes nothing; the partner's colours the rows above
// the karaoke row whole and the karaoke row left of half the client width.
//
// The input edition's karaoke send remote, opened from its button on
// "補助Ｗ", drives a real display edition it is paired with, on another
// host of the LAN, step by step as the remote's own help says.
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
#include <cstdlib>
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


// ---------------------------------------------------------------------------
// The input edition's karaoke send remote driving a real display edition.

QString xdoIn(const XScreen& screen, const QStringList& args) { return screen.xdo(args); }

// The visible windows of a process, as ids.
QStringList windowsOf(const XScreen& screen, qint64 pid)
{
    return xdoIn(screen, {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A window of the process that is not among known, once it is mapped;
// empty when none came.
QString newWindowOf(const XScreen& screen, qint64 pid, const QStringList& known)
{
    QString found;
    waitUntil(
        [&] {
            for (const QString& w : windowsOf(screen, pid))
                if (!known.contains(w.trimmed()))
                    found = w.trimmed();
            return !found.isEmpty();
        },
        kPatientMs, 200);
    return found;
}

// A click at p of the client area at origin, until the area around it
// shows the effect.
bool clickAndSee(const XScreen& screen, QPoint origin, QPoint p)
{
    const QImage before = screen.settled();
    screen.click(origin.x() + p.x(), origin.y() + p.y());
    const QRect around(origin.x() + p.x() - 20, origin.y() + p.y() - 20, 40, 40);
    return !screen.waitForChange(before, around, 3).isNull();
}

// Points of the input edition's controls in a client area (a page's left
// edge 2 pixels in, its top 24 pixels down).
constexpr QPoint kRemoteButton(2 + 4 + 85, 24 + 252 + 12);     // Button33 "カラオケ・送信リモコン" on "補助Ｗ"
constexpr QPoint kKaraokeMode(2 + 4 + 6 + 8, 24 + 34 + 9);     // CheckBox1 "ｶﾗｵｹに送信"
constexpr QPoint kKaraokeOn(2 + 326 + 4 + 19, 24 + 14 + 11);   // Button5 "on" of "ｶﾗｵｹ"
constexpr QPoint kKaraokeColour(2 + 120 + 58 + 25, 24 + 14 + 11); // Button1 "ｶﾗｵｹ" of "変化色"
constexpr int kToAux = 6; // "補助Ｗ" six pages on from "表示・入力"

// Following the remote's own help: "ｶﾗｵｹに送信" ticked, "on", the colour
// red chosen, the slider moved by the arrow keys (one ↓ to the typed line)
// and by the mouse. The partner raises no window of its own, and its caption
// screen colours the row red, more of it as the slider goes on.
TEST(KaraokeEndToEnd, TheInputEditionsRemoteColoursThePartnersRowAsItsSliderMovesByKeysAndMouse)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo", "xprop"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1060);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* input = lan.start(1, TestLan::binary("mirelo-belan"), x);
    QProcess* display = lan.start(2, TestLan::binary("mirelo-arvo-scoreboard"), x);
    const QString atInput = screen.windowOfProcess(input->processId(), QStringLiteral("mirelo-belan"));
    ASSERT_FALSE(atInput.isEmpty()) << input->readAll().toStdString();
    const QString atDisplay = screen.windowOfProcess(display->processId(), QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(atDisplay.isEmpty()) << display->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$")));
    ASSERT_TRUE(waitUntil(
        [&] {
            return screen.title(atInput).contains(QStringLiteral("<pc2>")) &&
                   screen.title(atDisplay).contains(QStringLiteral("<pc1>"));
        },
        kPatientMs, 200))
        << "never paired: " << screen.title(atInput).toStdString() << " / " << screen.title(atDisplay).toStdString();

    // The input edition off the display edition, in the screen's lower
    // right; its remote later in the lower left.
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), atInput, QStringLiteral("700"),
                QStringLiteral("540")});
    const QRect shown = screen.clientArea(atDisplay);
    const QRect captionScreen(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 92);
    const QRect in = screen.clientArea(atInput);

    // A plain line typed and committed at the input edition shows on the
    // partner's caption screen, black.
    screen.activate(atInput);
    const QPoint inputPart(in.left() + in.width() / 2, in.top() + in.height() - 14);
    screen.click(inputPart.x(), inputPart.y());
    screen.key(QStringLiteral("Escape"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                           QStringLiteral("カラオケの字幕の一行です。カラオケの字幕の一行です。")});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), captionScreen) > 2000; }))
        << "the typed line never showed on the partner's caption screen";
    ASSERT_EQ(redPixels(screen.settled(), captionScreen), 0) << "something is red before any karaoke";

    // The remote from its button on "補助Ｗ".
    screen.activate(atInput);
    ASSERT_TRUE(screen.turnPages(kToAux));
    screen.click(in.left() + kRemoteButton.x(), in.top() + kRemoteButton.y());
    const QString remote = screen.windowOfProcess(input->processId(), QStringLiteral("カラオケ・送信リモコン"));
    ASSERT_FALSE(remote.isEmpty()) << "the button showed no karaoke remote";
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), remote, QStringLiteral("40"),
                QStringLiteral("700")});
    screen.activate(remote);
    const QPoint at = screen.clientArea(remote).topLeft();

    // 1) "ｶﾗｵｹに送信" ticked; 2) "on".
    ASSERT_TRUE(clickAndSee(screen, at, kKaraokeMode)) << "the tick did not show";
    screen.click(at.x() + kKaraokeOn.x(), at.y() + kKaraokeOn.y());
    // 4) The change colour: the dialog opens on red, OK takes it; the
    // advice box after it is the user's own and is closed with Enter.
    QStringList known = windowsOf(screen, input->processId());
    for (QString& w : known)
        w = w.trimmed();
    screen.click(at.x() + kKaraokeColour.x(), at.y() + kKaraokeColour.y());
    const QString colourDialog = newWindowOf(screen, input->processId(), known);
    ASSERT_FALSE(colourDialog.isEmpty()) << "no colour dialog";
    screen.activate(colourDialog);
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return !windowsOf(screen, input->processId()).contains(colourDialog); }))
        << "the colour dialog stayed";
    if (const QString advice = newWindowOf(screen, input->processId(), known); !advice.isEmpty()) {
        screen.activate(advice);
        screen.key(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return !windowsOf(screen, input->processId()).contains(advice); }))
            << "the advice box stayed";
    }
    EXPECT_TRUE(keepsHolding([&] { return windowsOf(screen, display->processId()).size() == 1; }, 1500))
        << "the partner's display raised a window of its own";

    // 3) The slider by the arrow keys: the row colours red, more of it
    // with every step.
    screen.activate(remote);
    const QRect slider(at.x() + 2 + 8, at.y() + 24 + 93, 514 - 16, 40);
    screen.click(slider.left() + 2, slider.center().y());
    // The karaoke line starts at line 20 of the display buffer, the last of
    // the 21 lines the display starts with, right above the first caption
    // line (21): the slider colours that empty row and the empty rows
    // above it, and nothing turns red.
    screen.key(QStringLiteral("shift+Right"));
    EXPECT_TRUE(keepsHolding([&] { return redPixels(screen.grab(), captionScreen) == 0; }, 1500))
        << "a row coloured before the karaoke line reached the typed line";
    // One "↓:次行" makes the typed line the karaoke line; the slider then
    // colours it from the left, and nothing else.
    screen.key(QStringLiteral("Down"));
    screen.key(QStringLiteral("shift+Right"));
    int red = 0;
    ASSERT_TRUE(waitUntil([&] { return (red = redPixels(screen.grab(), captionScreen)) > 0; }))
        << "one line step and the slider coloured no row";
    {
        const std::vector<Band> bands = bandsOf(screen.settled(), captionScreen);
        ASSERT_FALSE(bands.empty());
        EXPECT_GT(bands[0].redLeft, 0) << "the typed line's first row is not the coloured one";
        EXPECT_EQ(bands[0].redRight, 0) << "the wipe went past the slider's share";
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].redLeft + bands[i].redRight, 0) << "row " << i << " below the karaoke line coloured";
    }
    for (int step = 0; step < 4; ++step) {
        const int before = red;
        screen.key(QStringLiteral("shift+Right"));
        const bool further = waitUntil([&] { return (red = redPixels(screen.grab(), captionScreen)) > before; });
        if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"); dir && !further)
            screen.grab().save(QString::fromUtf8(dir) + QStringLiteral("/karaoke-remote-stopped.png"));
        ASSERT_TRUE(further) << "step " << step << ": the partner's row did not colour further (" << red << " red pixels)";
    }
    const QImage byKeys = screen.settled();
    red = redPixels(byKeys, captionScreen);
    ASSERT_GT(red, 0) << "no row coloured by the keys";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        byKeys.save(QString::fromUtf8(dir) + QStringLiteral("/karaoke-remote-keys.png"));

    // And by the mouse: a click on the slider's bar right of its knob.
    screen.xdo({QStringLiteral("mousemove"), QString::number(slider.left() + slider.width() * 80 / 100),
                QString::number(slider.center().y()), QStringLiteral("click"), QStringLiteral("1")});
    const int byKeysRed = red;
    EXPECT_TRUE(waitUntil([&] { return (red = redPixels(screen.grab(), captionScreen)) > byKeysRed; }))
        << "the mouse moved the slider on and the partner's row did not colour further (" << red << " against "
        << byKeysRed << ")";
    const QImage byMouse = screen.settled();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        byMouse.save(QString::fromUtf8(dir) + QStringLiteral("/karaoke-remote-mouse.png"));

    for (QProcess* p : {input, display}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
