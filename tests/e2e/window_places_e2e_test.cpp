// The input edition's tool windows on a real X screen with a window manager
// (openbox), the program in host 1 of a test LAN: the check palette, the
// sub-input window from "ルビ送信" and the correction sender open with
// their title bars on the screen, and the correction sender shows in front
// of the main window with its controls' face, not as a black box.
//
// The buttons are reached the way a user reaches them: Ctrl+Tab to the page
// "補助Ｗ", a click where the button stands (the page's left edge 2 pixels
// in, its top 24 pixels down; every click aims at the button's middle,
// which it hits for tab strips of 14 to 34 pixels).
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

constexpr QPoint kCheckPalette(2 + 300 + 8 + 70, 24 + 4 + 18 + 12);        // Button23 "確認修正ﾊﾟﾚｯﾄ表示"
constexpr QPoint kRubySender(2 + 128 + 50, 24 + 142 + 12);                 // Button73 "ルビ送信"
constexpr QPoint kCorrectionSender(2 + 300 + 8 + 50, 24 + 158 + 40 + 12); // Button75 "訂正送信"
constexpr int kToAux = 6;

// Opens a tool window with a click on its button, waits until it is framed,
// and gives its window id; the frame's top must be on the screen.
QString openAndCheckFrame(const XScreen& screen, QPoint origin, QPoint button, const QString& title)
{
    screen.settled();
    screen.click(origin.x() + button.x(), origin.y() + button.y());
    if (!screen.waitForWindow(title)) {
        ADD_FAILURE() << title.toStdString() << " never opened";
        return {};
    }
    const QString window = screen.windowNamed(title);
    int above = -1;
    waitUntil([&] { return (above = screen.frameAbove(window)) >= 0; });
    screen.settled();
    const QRect client = screen.clientArea(window);
    EXPECT_GE(above, 0) << title.toStdString() << " has no frame";
    EXPECT_GE(client.top() - above, 0) << title.toStdString() << ": the title bar is above the screen";
    EXPECT_GE(client.left(), 0) << title.toStdString();
    return window;
}

// Closes a window the way the window manager does (Alt+F4 on openbox).
void closeWindow(const XScreen& screen, const QString& window, const QString& title)
{
    screen.activate(window);
    screen.key(QStringLiteral("alt+F4"));
    EXPECT_TRUE(screen.waitForNoWindow(title)) << title.toStdString() << " did not close";
}

TEST(WindowPlacesEndToEnd, ToolWindowsOpenWithTheirTitleBarsOnTheScreen)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    const QString main = screen.inputEditionPastStartup();
    ASSERT_FALSE(main.isEmpty()) << "no main window, or the start-up timer never closed the splash";
    const QPoint origin = screen.clientArea(main).topLeft();
    ASSERT_TRUE(screen.turnPages(kToAux));

    const QString palette = openAndCheckFrame(screen, origin, kCheckPalette, QStringLiteral("確認・修正パレット"));
    if (!palette.isEmpty())
        closeWindow(screen, palette, QStringLiteral("確認・修正パレット"));
    screen.activate(main);

    const QString sub = openAndCheckFrame(screen, origin, kRubySender, QStringLiteral("サブ入力ウィンド"));
    if (!sub.isEmpty())
        closeWindow(screen, sub, QStringLiteral("サブ入力ウィンド"));
    screen.activate(main);

    // The correction sender: in front of the main window, with the face of
    // its controls.
    const QString correction = openAndCheckFrame(screen, origin, kCorrectionSender, QStringLiteral("^訂正送信$"));
    ASSERT_FALSE(correction.isEmpty());
    EXPECT_EQ(screen.xdo({QStringLiteral("getactivewindow")}), correction) << "it opened behind the main window";
    const QRect client = screen.clientArea(correction);
    EXPECT_LT(XScreen::blackShare(screen.settled(), client), 0.3) << "a black box";

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    program->waitForFinished(kPatientMs);
}

} // namespace
} // namespace mirelo::testing
