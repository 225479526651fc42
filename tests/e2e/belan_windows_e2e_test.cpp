// The input edition's working windows opened by its start-up file on a real
// X screen with a window manager: the check palette, the sub-input window
// and the template pre-roll come up beside the main window, each mapped
// and seen whole on the screen. The picture is the README's.
#include "belan_on_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

TEST(BelanWindowsEndToEnd, ThePaletteTheSubInputAndTheTemplatePreRollOpenFromTheStartupFile)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    BelanOnScreen program;
    ASSERT_TRUE(program.start("226:on:テンプレート前ロールウィンド表示\r\n"
                              "255:on:入力ウィンド表示\r\n"
                              "743:true:Belanシリーズ専用の確認修正ウィンドウの表示\r\n"))
        << program.output();
    const XScreen& screen = program.screen;
    const qint64 pid = program.process->processId();
    struct Placed {
        const char* title;
        int left, top;
    };
    // Laid out as an operator would, none over another.
    const Placed windows[] = {
        {"^テンプレート・前ロール", 0, 520},
        {"^サブ入力", 720, 0},
        {"パレット", 720, 300},
    };
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"), program.main,
                                           QStringLiteral("0"), QStringLiteral("0")});
    for (const Placed& p : windows) {
        SCOPED_TRACE(p.title);
        const QString id = screen.windowOfProcess(pid, QString::fromUtf8(p.title));
        ASSERT_FALSE(id.isEmpty()) << "never mapped";
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"), id,
                                               QString::number(p.left), QString::number(p.top)});
        QRect area;
        EXPECT_TRUE(waitUntil([&] {
            area = screen.clientArea(id);
            return area.top() >= p.top && screen.grab().rect().contains(area);
        })) << "not whole on the screen";
    }
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QStringLiteral("/belan-windows.png"));
    program.stop();
}

// A restart from a start-up file whose liaison window stood with its top
// above the screen (a file written on another desktop, or by hand): the
// window comes back where the file puts it along the screen's top, its
// frame and title bar on the screen, so that it can be dragged.
TEST(BelanWindowsEndToEnd, AWindowTheStartupFilePutsAboveTheScreenComesBackWithItsTitleBarOnIt)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    BelanOnScreen program;
    ASSERT_TRUE(program.start("152:on:連絡窓表示\r\n"
                              "158:-40:連絡窓の縦位置\r\n"
                              "159:700:連絡窓の横位置\r\n"))
        << program.output();
    const XScreen& screen = program.screen;
    const QString id = screen.windowOfProcess(program.process->processId(), QStringLiteral("^連絡"));
    ASSERT_FALSE(id.isEmpty()) << "never mapped";
    int above = -1;
    QRect area;
    EXPECT_TRUE(waitUntil([&] {
        above = screen.frameAbove(id);
        area = screen.clientArea(id);
        return above > 0 && area.top() - above == 0 && area.left() > 650;
    })) << "client at " << area.left() << ", " << area.top() << ", title bar " << above << " high";
    program.stop();
}

} // namespace
} // namespace mirelo::testing
