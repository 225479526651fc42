// The notice strip of both editions on a real X screen with a window
// manager (openbox), shown by a block from the program's partner: F1 in the
// strip opens the settings view with its frame (its title bar on the
// screen) and F1 there gives the strip back, 45 px lower and higher, in
// the same column; a drag with the left button moves the strip
// 2 px for each move of the pointer; "前面に表示" keeps it above the other
// windows, and without it the window manager stacks it as any other.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kTelopPort = 6731;
const QString kTelopTitle = QStringLiteral("ctrl.o");

struct Edition {
    const char* program;
    bool input; // the input edition: its own start-up wait
};

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void sendBlock(const ScriptedPartner& from, qint64 pid, const std::string& to, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines) {
        waitUntilTaken(pid, kTelopPort);
        from.sendTo(to, kTelopPort, text::sj(l));
    }
    waitUntilTaken(pid, kTelopPort);
}

class TelopStripEndToEnd : public ::testing::TestWithParam<Edition> {};

TEST_P(TelopStripEndToEnd, F1SwitchesViewsADragMovesTwoPixelsAMoveAndFrontKeepsItAbove)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo", "xprop"}); !why.empty())
        GTEST_SKIP() << why;
    const Edition edition = GetParam();
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Telops let in (the input edition keeps them out by default).
    ASSERT_TRUE(writeStartupFile(folder.path().toStdString(), "267:false:お知らせＷを受信する\r\n"));
    QProcess* program = lan.start(1, TestLan::binary(edition.program),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    if (edition.input)
        ASSERT_FALSE(screen.inputEditionPastStartup().isEmpty()) << program->readAll().toStdString();
    else
        ASSERT_TRUE(screen.waitPastStartup()) << program->readAll().toStdString();
    const qint64 pid = program->processId();
    const std::string at = lan.address(1);
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(lan.address(2), at, kPatientMs));
    const std::string header = "999:＜番号付き表示設定ファイル２＞";

    // Over the top edge of the main window, kept in front.
    sendBlock(partner, pid, at,
              {header, "504:TEST TEST TEST:表示文字列", "518:true:上部", "524:false:下部", "507:true:前面",
               "900:true:表示", "$end$"});
    ASSERT_TRUE(screen.waitForWindow(kTelopTitle)) << "no strip";
    const QString strip = screen.windowNamed(kTelopTitle);
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(strip); })) << screen.property(strip, "_NET_WM_STATE").toStdString();
    QRect first;
    ASSERT_TRUE(waitUntil([&] {
        first = screen.clientArea(strip);
        return first.height() == 54 && screen.frameExtents(strip) == QStringLiteral("0, 0, 0, 0");
    })) << rectText(first).toStdString() << " frame " << screen.frameExtents(strip).toStdString();

    // A drag: the pointer held on the strip, away from its corner, moves
    // right one pixel at a time; each move takes the strip 2 px right.
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(first.left() + 200),
                                           QString::number(first.top() + 15)});
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 5; ++i) {
        screen.run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"), QStringLiteral("0")});
        QRect now;
        EXPECT_TRUE(waitUntil([&] { return (now = screen.clientArea(strip)).left() == first.left() + 2 * i; }))
            << "after move " << i << ": " << rectText(now).toStdString();
    }
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    const QRect dragged = screen.clientArea(strip);
    EXPECT_EQ(dragged.top(), first.top()) << "the drag moved the strip up or down";

    // F1 in the strip: the settings view, framed, 45 px taller and higher
    // (not above the screen's top).
    screen.activate(strip);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == strip; })) << screen.describeStacking();
    screen.key(QStringLiteral("F1"));
    QRect settingsView;
    EXPECT_TRUE(waitUntil([&] {
        settingsView = screen.clientArea(strip);
        return screen.frameExtents(strip) != QStringLiteral("0, 0, 0, 0") && settingsView.height() == 54 + 45;
    })) << rectText(settingsView).toStdString() << " frame " << screen.frameExtents(strip).toStdString();
    // Its frame's corner where the strip's was, 45 px higher: wholly on the
    // screen, the title bar too.
    const int frameTop = std::max(0, first.top() - 45);
    int above = -1;
    EXPECT_TRUE(waitUntil([&] {
        settingsView = screen.clientArea(strip);
        above = screen.frameAbove(strip);
        return above > 0 && settingsView.top() - above == frameTop;
    })) << rectText(settingsView).toStdString() << " frame " << screen.frameExtents(strip).toStdString();
    // F1 again (the key sink has the keys again in the settings view) gives
    // the strip back: 45 px lower than the settings view's window, as high
    // as before.
    screen.activate(strip);
    screen.key(QStringLiteral("F1"));
    // The strip stood at the screen's top: the settings view could not go
    // 45 px higher, so the strip comes back 45 px lower than it was; it
    // comes back in its column.
    const QPoint backAt(dragged.left(), first.top() == 0 ? 45 : first.top());
    QRect back;
    EXPECT_TRUE(waitUntil([&] {
        back = screen.clientArea(strip);
        return screen.frameExtents(strip) == QStringLiteral("0, 0, 0, 0") && back.height() == 54 &&
               back.topLeft() == backAt;
    })) << rectText(back).toStdString() << " frame " << screen.frameExtents(strip).toStdString();

    // Without "前面に表示" the strip is not kept above.
    sendBlock(partner, pid, at, {header, "901:true:停止", "$end$"});
    ASSERT_TRUE(screen.waitForNoWindow(kTelopTitle)) << "the stop left the strip";
    sendBlock(partner, pid, at, {header, "504:TEST:表示文字列", "507:false:前面", "900:true:表示", "$end$"});
    ASSERT_TRUE(screen.waitForWindow(kTelopTitle)) << "no strip the second time";
    const QString again = screen.windowNamed(kTelopTitle);
    EXPECT_TRUE(waitUntil([&] { return !screen.onTop(again); })) << screen.property(again, "_NET_WM_STATE").toStdString();

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs));
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TelopStripEndToEnd,
                         ::testing::Values(Edition{"mirelo-belan", true}, Edition{"mirelo-arvo-scoreboard", false}),
                         [](const ::testing::TestParamInfo<Edition>& i) {
                             return i.param.input ? std::string("InputEdition") : std::string("DisplayEdition");
                         });

} // namespace
} // namespace mirelo::testing
