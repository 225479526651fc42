// The template pre-roll's cue linkage between two input editions on a real
// X screen with a window manager (openbox), each the other's member: PC 1
// sends the caret line of roll 1, PC 2 follows it with roll 1 in the view
// "１２" and the followed line highlighted. The line stands a third of the
// way down PC 2's view, the highlight colour is in that row and in no
// other, and the same cue from a host that is no member moves nothing.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-belan";
const QString kMainTitle = QStringLiteral("mirelo-belan\\(ctrl");
const QString kPreRoll = QStringLiteral("テンプレート・前ロール");
// Where the window's controls stand in its client area (its own layout):
// the load button "１" of roll 1, the view "１２", roll 1's first line, and
// the advance box of the page shown first.
constexpr int kLoadX = 188, kLoadY = 31, kViewBothX = 115, kViewBothY = 29;
constexpr int kRollX = 60, kRollY = 134, kRollTop = 124;
constexpr int kAdvanceX = 442, kAdvanceY = 75;
// The pages' own coordinates start under the tab bar, whose height the
// style decides (25 pixels with the default style and font).
constexpr int kPageTop = 25, kPageLeft = 340;

void stop(QProcess* p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

// Rows of the area that hold a run of strongly coloured pixels: the
// selection's colour, as the text is black on white. Bands top to bottom,
// each its first and last row.
std::vector<std::pair<int, int>> colouredBands(const QImage& shot, const QRect& area)
{
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        int coloured = 0;
        if (y <= area.bottom())
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
                const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
                if (hi - lo > 80)
                    ++coloured;
            }
        if (coloured >= 12 && start < 0)
            start = y;
        else if (coloured < 12 && start >= 0) {
            bands.emplace_back(start, y - 1);
            start = -1;
        }
    }
    return bands;
}

struct Pc {
    QTemporaryDir folder;
    QProcess* process = nullptr;
    QString preRoll;
};

TEST(PreRollCueEndToEnd, TheFollowerShowsTheLeadersLineAThirdDownHighlightedAndAStrangerMovesNothing)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1060);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    Pc pc[2];
    std::string roll;
    for (int i = 0; i < 200; ++i)
        roll += text::sj("行") + std::to_string(i) + "\r\n";
    for (Pc& p : pc) {
        ASSERT_TRUE(p.folder.isValid());
        std::ofstream out(std::filesystem::path(p.folder.path().toStdString()) / "テンプレート前ロール.txt",
                          std::ios::binary);
        out << roll;
        ASSERT_TRUE(writeStartupFile(p.folder.path().toStdString(),
                                     "226:on:テンプレート前ロールウィンド表示\r\n803:false:メッセージ抑制\r\n"));
    }
    const QProcessEnvironment x = screen.programEnvironment();
    pc[1].process = lan.start(2, TestLan::binary(kProgram), TestLan::inFolder(pc[1].folder.path(), x));
    ASSERT_TRUE(lan.waitForOutput(2, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6720 ")}))
        << pc[1].process->readAll().toStdString();
    pc[0].process = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(pc[0].folder.path(), x));
    for (Pc& p : pc) {
        p.preRoll = screen.windowOfProcess(p.process->processId(), kPreRoll);
        ASSERT_FALSE(p.preRoll.isEmpty()) << "no template pre-roll " << p.process->readAll().toStdString();
    }
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "a splash stayed";
    // Each other's member: PC 2's title names PC 1 as its partner.
    const QString main2 = screen.windowOfProcess(pc[1].process->processId(), kMainTitle);
    ASSERT_TRUE(waitUntil([&] { return screen.title(main2).contains(QStringLiteral("<pc1>")); }, kPatientMs, 200))
        << screen.title(main2).toStdString();

    // PC 2's pre-roll beside PC 1's.
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), pc[1].preRoll, QStringLiteral("700"),
                                           QStringLiteral("500")});
    ASSERT_TRUE(waitUntil([&] { return screen.clientArea(pc[1].preRoll).left() >= 700; }));

    const auto at = [&](const Pc& p, int cx, int cy) {
        const QRect a = screen.clientArea(p.preRoll);
        screen.click(a.left() + cx, a.top() + cy);
    };
    for (Pc& p : pc) {
        screen.activate(p.preRoll);
        ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == p.preRoll; })) << screen.describeStacking();
        // The roll file into roll 1 through the open dialog.
        at(p, kLoadX, kLoadY);
        ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() != p.preRoll; })) << "no open dialog";
        screen.key(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == p.preRoll; })) << "the open dialog stayed";
        // The last page, "連動": two pages back from the second, with the
        // focus in the page control.
        at(p, kAdvanceX, kAdvanceY);
        ASSERT_TRUE(screen.turnPages(2, true)) << "the pages did not turn";
    }
    // PC 1 sends roll 1; PC 2 follows roll 1 in the view "１２", highlighted.
    at(pc[0], kPageLeft + 4 + 8 + 14, kPageTop + 2 + 14 + 9);          // "送"
    at(pc[0], kPageLeft + 4 + 4 + 4 + 10, kPageTop + 2 + 32 + 12 + 9); // "１"
    at(pc[1], kPageLeft + 4 + 96 + 14, kPageTop + 2 + 14 + 9);         // "受"
    at(pc[1], kPageLeft + 4 + 96 + 4 + 10, kPageTop + 2 + 32 + 12 + 9); // "１"
    at(pc[1], kPageLeft + 4 + 30, kPageTop + 72 + 9);                // "連動行反転→"
    at(pc[1], kViewBothX, kViewBothY);

    // PC 1's caret on line 20, then three lines down.
    screen.activate(pc[0].preRoll);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == pc[0].preRoll; }));
    at(pc[0], kRollX, kRollY);
    screen.key(QStringLiteral("ctrl+Home"));
    for (int i = 0; i < 20; ++i)
        screen.key(QStringLiteral("Down"));
    const QRect area2 = screen.clientArea(pc[1].preRoll);
    // Roll 1 of the view "１２": the left half of the roll area.
    const QRect roll1(area2.left() + 4, area2.top() + kRollTop + 4, area2.width() / 2 - 12,
                      area2.height() - kRollTop - 24);
    ASSERT_TRUE(waitUntil([&] { return colouredBands(screen.grab(), roll1).size() == 1; }))
        << "PC 2 never highlighted a line";
    const QImage before = screen.settled();
    for (int i = 0; i < 3; ++i)
        screen.key(QStringLiteral("Down"));
    const QImage shot = screen.waitForChange(before, roll1, 50);
    ASSERT_FALSE(shot.isNull()) << "PC 2 did not follow the last cue";
    const QImage settled = screen.settled();
    const std::vector<std::pair<int, int>> bands = colouredBands(settled, roll1);
    ASSERT_EQ(bands.size(), 1u) << "the highlight colour in one row only";
    // A third of the view down: the window's view of V lines of 20 pixels
    // (its rule), the line at V / 3 from the top, its row as high as the
    // band.
    const int rowHeight = bands[0].second - bands[0].first + 1;
    const int view = (area2.height() - kRollTop - 8) / 20;
    const int expectedTop = roll1.top() + (view / 3) * rowHeight;
    EXPECT_NEAR(bands[0].first, expectedTop, rowHeight) << "rows " << rowHeight << ", view " << view;
    if (const char* pictures = std::getenv("MIRELO_E2E_PICTURES"))
        settled.copy(area2.adjusted(-2, -24, 2, 2).intersected(settled.rect()))
            .save(QString::fromUtf8(pictures) + QStringLiteral("/pre-roll-cue.png"));

    // The same cue from a host that is no member of PC 2: nothing moves.
    const int stranger = udpSocketIn(lan.namespacePath(3), 0);
    ASSERT_GE(stranger, 0);
    sendTo(stranger, addressOf(lan.address(2), 6720), "150");
    EXPECT_TRUE(lan.portQueueEmpty(2, 6720) || waitUntil([&] { return lan.portQueueEmpty(2, 6720); }));
    EXPECT_TRUE(keepsHolding([&] { return XScreen::differingPixels(settled, screen.grab(), roll1) == 0; }, 2000, 250))
        << "a stranger's cue moved PC 2's roll";
    ::close(stranger);
    for (Pc& p : pc)
        stop(p.process);
}

} // namespace
} // namespace mirelo::testing
