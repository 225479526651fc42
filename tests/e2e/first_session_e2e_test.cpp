// A team's first session as the README tells it, on a real X screen with a
// window manager: two input editions (mirelo-belan) and a display edition
// (mirelo-arvo-scoreboard) on three hosts of the test LAN, started one
// after the other in the README's order.
// - The first inputter finds nobody and asks nobody.
// - The second finds the first alone, and five seconds after its start asks
//   it to be its partner: both title bars name the other.
// - The display edition, started last, finds both (they stand in its member
//   table on the page "ﾊﾟｰﾄﾅｰ") and, having found more than one, asks nobody:
//   the inputters stay partners.
// - A line typed at the first inputter and committed with Enter shows on the
//   display edition's caption screen and on the partner's screen.
// - By hand, on the second inputter's page "ﾊﾟｰﾄﾅｰ": "パートナー" at the
//   first inputter's slot ends the partnership on both PCs, and "なってよ！"
//   makes it again.
// With MIRELO_E2E_PICTURES set, the README's pictures of the session are
// taken here: first-session-members.png and first-session-line.png.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

// The test LAN's hosts, numbered as the lan tool numbers them: pc1, pc2, pc3.
constexpr int kFirstInputter = 1, kSecondInputter = 2, kDisplay = 3;

// The network the three hosts share: a /24 cut from a class A network, so
// that the classful broadcast alone would reach none of them.
const QString kPrefix = QStringLiteral("10.59.1");

const QString kInputTitle = QStringLiteral("mirelo-belan");
const QString kDisplayTitle = QStringLiteral("Ｍｉｒｅｌｏ");

// The member table on the page "ﾊﾟｰﾄﾅｰ" (the page 2 pixels in and 24 down
// in the client area): the group "班のメンバー一覧" at (188, 4), each slot's
// address box at (74, 20 + 24 k) in it, 104 by 22.
QRect slotAddressBox(int k) { return QRect(2 + 188 + 74 + 4, 24 + 4 + 20 + 24 * k + 4, 96, 14); }

// The centre of slot k's button in the group "パートナーに" at (428, 4) of
// that page: "なってよ！" or, while slot k is the partner, "パートナー"
// (76 by 22 at (6, 20 + 24 k)).
QPoint requestButtonCentre(int k) { return QPoint(2 + 428 + 6 + 38, 24 + 4 + 20 + 24 * k + 11); }

// Where the window manager's frame of a window goes (its top-left corner).
void moveWindow(const XScreen& screen, const QString& window, int x, int y)
{
    screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(x), QString::number(y)});
}

struct Started {
    QProcess* process = nullptr;
    QString window;
};

// Starts a program on a host and waits until its start-up is over: its main
// window is mapped and no splash stands any more.
Started startAndWait(TestLan& lan, const XScreen& screen, int host, const char* program, const QString& title)
{
    Started s;
    s.process = lan.start(host, TestLan::binary(program), screen.programEnvironment());
    s.window = screen.windowOfProcess(s.process->processId(), title);
    if (!s.window.isEmpty() && !screen.waitForNoWindow(QStringLiteral("^splash$")))
        s.window.clear();
    return s;
}

bool namesPartner(const XScreen& screen, const QString& window, const QString& partner)
{
    return screen.title(window).count(QStringLiteral("<") + partner + QStringLiteral(">")) == 1;
}

TEST(FirstSessionEndToEnd, TwoInputtersPairInTheReadmesOrderAndTheirLineShowsOnTheDisplay)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    // Two main windows (640 by 480 and their frames) side by side above,
    // the display edition's below.
    XScreen screen(1320, 1040);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    ASSERT_EQ(lan.run({QStringLiteral("up"), QStringLiteral("3"), kPrefix}), 0);

    // The first input PC: nobody there yet, so nobody is asked.
    const Started first = startAndWait(lan, screen, kFirstInputter, "mirelo-belan", kInputTitle);
    ASSERT_FALSE(first.window.isEmpty()) << first.process->readAll().toStdString();
    moveWindow(screen, first.window, 0, 0);
    EXPECT_FALSE(screen.title(first.window).contains(QLatin1Char('<'))) << screen.title(first.window).toStdString();

    // The second: it finds the first alone and asks it.
    const Started second = startAndWait(lan, screen, kSecondInputter, "mirelo-belan", kInputTitle);
    ASSERT_FALSE(second.window.isEmpty()) << second.process->readAll().toStdString();
    moveWindow(screen, second.window, 660, 0);
    const auto inputtersPaired = [&] {
        return namesPartner(screen, first.window, QStringLiteral("pc2")) &&
               namesPartner(screen, second.window, QStringLiteral("pc1"));
    };
    ASSERT_TRUE(waitUntil(inputtersPaired, kPatientMs, 200))
        << screen.title(first.window).toStdString() << " / " << screen.title(second.window).toStdString();

    // The display PC last: it finds two members, so it asks nobody and the
    // inputters stay partners.
    const Started display = startAndWait(lan, screen, kDisplay, "mirelo-arvo-scoreboard", kDisplayTitle);
    ASSERT_FALSE(display.window.isEmpty()) << display.process->readAll().toStdString();
    moveWindow(screen, display.window, 330, 530);
    EXPECT_TRUE(keepsHolding(
        [&] { return inputtersPaired() && !screen.title(display.window).contains(QLatin1Char('<')); }, 3000, 200))
        << screen.title(first.window).toStdString() << " / " << screen.title(second.window).toStdString() << " / "
        << screen.title(display.window).toStdString();

    // Its page "ﾊﾟｰﾄﾅｰ" lists both inputters in the first two slots.
    screen.activate(display.window);
    ASSERT_TRUE(screen.turnPages(1)) << "the display edition's pages did not turn";
    const QPoint shownAt = screen.clientArea(display.window).topLeft();
    QImage members;
    EXPECT_TRUE(waitUntil(
        [&] {
            members = screen.grab();
            return XScreen::inkIn(members, slotAddressBox(0).translated(shownAt)) > 60 &&
                   XScreen::inkIn(members, slotAddressBox(1).translated(shownAt)) > 60;
        },
        kPatientMs, 200))
        << "slot 1 " << XScreen::inkIn(members, slotAddressBox(0).translated(shownAt)) << ", slot 2 "
        << XScreen::inkIn(members, slotAddressBox(1).translated(shownAt));
    EXPECT_LT(XScreen::inkIn(screen.grab(), slotAddressBox(2).translated(shownAt)), 10) << "a third member";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/first-session-members.png"));
    ASSERT_TRUE(screen.turnPages(1, true)) << "the display edition's pages did not turn back";

    // The display's caption screen, and the partner's screen above its
    // monitor part and input part.
    const QRect shown = screen.clientArea(display.window);
    const QRect displayCaptions(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 92);
    const QRect partner = screen.clientArea(second.window);
    const QRect partnerCaptions(partner.left() + 4, partner.top() + 30, partner.width() - 8, partner.height() - 92);

    // At the first inputter: a click into the input part, Esc, a line and
    // Enter.
    screen.activate(first.window);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == first.window; })) << screen.describeStacking();
    const QRect in = screen.clientArea(first.window);
    const QPoint inputPart(in.left() + in.width() / 2, in.top() + in.height() - 14);
    const QRect inputRow(in.left() + 8, inputPart.y() - 9, in.width() - 16, 18);
    const QImage before = screen.settled();
    ASSERT_LT(XScreen::inkIn(before, displayCaptions), 50) << "the display shows something before anyone types";
    screen.click(inputPart.x(), inputPart.y());
    screen.key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), inputRow) < 30; }, kPatientMs, 200))
        << "the input part did not take the keys";
    const QImage empty = screen.settled();
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                           QStringLiteral("こんにちは。字幕の練習を始めます。")});
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), inputRow) > 300; }, kPatientMs, 200))
        << "the typed line does not show in the input part";
    screen.key(QStringLiteral("Return"));
    QImage line;
    EXPECT_TRUE(waitUntil(
        [&] {
            line = screen.grab();
            return XScreen::inkIn(line, displayCaptions) > 2000 &&
                   XScreen::differingPixels(empty, line, partnerCaptions) > 1000;
        },
        kPatientMs, 200))
        << "on the display " << XScreen::inkIn(line, displayCaptions) << ", changed on the partner's screen "
        << XScreen::differingPixels(empty, line, partnerCaptions);
    line = screen.settled();
    EXPECT_GT(XScreen::inkIn(line, displayCaptions), 2000) << "the line did not stay on the display";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        line.save(QString::fromUtf8(dir) + QStringLiteral("/first-session-line.png"));

    // By hand on the second inputter's page "ﾊﾟｰﾄﾅｰ", at the first inputter's
    // slot: "パートナー" ends the partnership on both PCs, and "なってよ！"
    // in its place makes it again.
    screen.activate(second.window);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == second.window; })) << screen.describeStacking();
    ASSERT_TRUE(screen.turnPages(1)) << "the second inputter's pages did not turn";
    const QPoint slotButton = partner.topLeft() + requestButtonCentre(0);
    screen.click(slotButton.x(), slotButton.y());
    EXPECT_TRUE(waitUntil(
        [&] {
            return !screen.title(first.window).contains(QLatin1Char('<')) &&
                   !screen.title(second.window).contains(QLatin1Char('<'));
        },
        kPatientMs, 200))
        << "\"パートナー\" left " << screen.title(first.window).toStdString() << " / "
        << screen.title(second.window).toStdString();
    screen.click(slotButton.x(), slotButton.y());
    EXPECT_TRUE(waitUntil(inputtersPaired, kPatientMs, 200))
        << "\"なってよ！\" left " << screen.title(first.window).toStdString() << " / "
        << screen.title(second.window).toStdString();
    EXPECT_FALSE(screen.title(display.window).contains(QLatin1Char('<'))) << screen.title(display.window).toStdString();

    for (QProcess* p : {first.process, second.process, display.process}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
