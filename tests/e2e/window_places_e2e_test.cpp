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
#include <QRegularExpression>

#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

constexpr QPoint kCheckPalette(2 + 300 + 8 + 70, 24 + 4 + 18 + 12);        // Button23 "確認修正ﾊﾟﾚｯﾄ表示"
constexpr QPoint kRubySender(2 + 128 + 50, 24 + 142 + 12);                 // Button73 "ルビ送信"
constexpr QPoint kCorrectionSender(2 + 300 + 8 + 50, 24 + 158 + 40 + 12); // Button75 "訂正送信"
constexpr int kToAux = 6;

QString xdo(const XScreen& screen, const QStringList& args) { return screen.run(QStringLiteral("xdotool"), args).trimmed(); }

QString windowNamed(const XScreen& screen, const QString& pattern)
{
    return xdo(screen, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
        .section(QLatin1Char('\n'), 0, 0);
}

// The client area's place on the screen and size.
QRect geometryOf(const XScreen& screen, const QString& window)
{
    const QString info = screen.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    auto field = [&](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QString::fromUtf8(name))).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The height of the frame above the client area (its title bar), -1 when
// the window manager has not framed it yet.
int frameAbove(const XScreen& screen, const QString& window)
{
    const QString out =
        screen.run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    const int eq = out.indexOf(QLatin1Char('='));
    if (eq < 0)
        return -1;
    const QStringList parts = out.mid(eq + 1).split(QLatin1Char(','));
    return parts.size() == 4 ? parts[2].trimmed().toInt() : -1;
}

void activate(const XScreen& screen, const QString& window)
{
    xdo(screen, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

bool turnPages(const XScreen& screen, int count)
{
    for (int i = 0; i < count; ++i) {
        const QImage page = screen.settled();
        screen.key(QStringLiteral("ctrl+Tab"));
        if (screen.waitForChange(page, {}, 200).isNull())
            return false;
    }
    return true;
}

double blackShare(const QImage& shot, const QRect& area)
{
    long black = 0, all = 0;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); y += 2)
        for (int x = area.left(); x <= area.right() && x < shot.width(); x += 2) {
            ++all;
            black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
        }
    return all ? static_cast<double>(black) / static_cast<double>(all) : 0;
}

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
    const QString window = windowNamed(screen, title);
    int above = -1;
    waitUntil([&] { return (above = frameAbove(screen, window)) >= 0; });
    screen.settled();
    const QRect client = geometryOf(screen, window);
    EXPECT_GE(above, 0) << title.toStdString() << " has no frame";
    EXPECT_GE(client.top() - above, 0) << title.toStdString() << ": the title bar is above the screen";
    EXPECT_GE(client.left(), 0) << title.toStdString();
    return window;
}

// Closes a window the way the window manager does (Alt+F4 on openbox).
void closeWindow(const XScreen& screen, const QString& window, const QString& title)
{
    activate(screen, window);
    screen.key(QStringLiteral("alt+F4"));
    EXPECT_TRUE(screen.waitForNoWindow(title)) << title.toStdString() << " did not close";
}

TEST(WindowPlacesEndToEnd, ToolWindowsOpenWithTheirTitleBarsOnTheScreen)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* tool : {"xprop", "xwininfo"})
        if (!toolInstalled(tool))
            GTEST_SKIP() << tool << " is not installed (Debian: x11-utils)";
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("mirelo-belan")));
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "the start-up timer never closed the splash";
    const QString main = windowNamed(screen, QStringLiteral("mirelo-belan"));
    ASSERT_FALSE(main.isEmpty());
    activate(screen, main);
    const QPoint origin = geometryOf(screen, main).topLeft();
    ASSERT_TRUE(turnPages(screen, kToAux));

    const QString palette = openAndCheckFrame(screen, origin, kCheckPalette, QStringLiteral("確認・修正パレット"));
    if (!palette.isEmpty())
        closeWindow(screen, palette, QStringLiteral("確認・修正パレット"));
    activate(screen, main);

    const QString sub = openAndCheckFrame(screen, origin, kRubySender, QStringLiteral("サブ入力ウィンド"));
    if (!sub.isEmpty())
        closeWindow(screen, sub, QStringLiteral("サブ入力ウィンド"));
    activate(screen, main);

    // The correction sender: in front of the main window, with the face of
    // its controls.
    const QString correction = openAndCheckFrame(screen, origin, kCorrectionSender, QStringLiteral("^訂正送信$"));
    ASSERT_FALSE(correction.isEmpty());
    EXPECT_EQ(xdo(screen, {QStringLiteral("getactivewindow")}), correction) << "it opened behind the main window";
    const QRect client = geometryOf(screen, correction);
    EXPECT_LT(blackShare(screen.settled(), client), 0.3) << "a black box";

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    program->waitForFinished(kPatientMs);
}

} // namespace
} // namespace mirelo::testing
