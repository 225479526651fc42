// The splash of a real display edition on an X screen with a window manager
// (openbox): borderless, kept on top, its 287 by 180 client area centred on
// the screen, "×" of 12 by 12 at (275, 1). Closed with "×" before the
// start-up timer, the program starts up as always and the timer closes
// nothing.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <string>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

TEST(SplashEndToEnd, TheSplashIsCentredBorderlessOnTopAndClosesByItsButtonBeforeTheStartupTimer)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Clock::time_point started = Clock::now();
    QProcess* program = lan.start(1, TestLan::binary("mirelo-arvo-scoreboard"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^splash$"), 4000)) << program->readAll().toStdString();
    const QString splash = screen.windowNamed(QStringLiteral("^splash$"));
    ASSERT_FALSE(splash.isEmpty());

    // The start-up timer starts after the splash shows: whatever closes it
    // within five seconds of its showing is the button.
    const Clock::time_point seen = Clock::now();
    const auto msSinceSeen = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - seen).count());
    };
    // The window manager has framed it with nothing, and keeps it on top;
    // looked at for at most 3.5 s, so that the button comes before the
    // timer even on a busy machine.
    const QRect area = screen.clientArea(splash);
    EXPECT_TRUE(waitUntil([&] { return screen.frameExtents(splash).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0"); },
                          std::max(0, 3000 - msSinceSeen()), 100))
        << "frame: " << screen.frameExtents(splash).toStdString();
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(splash); }, std::max(0, 3500 - msSinceSeen()), 100));
    EXPECT_EQ(area.size(), QSize(287, 180));
    EXPECT_NEAR(area.center().x(), kScreenWidth / 2, 1);
    EXPECT_NEAR(area.center().y(), kScreenHeight / 2, 1);

    // "×": the button's middle, 6 pixels into its 12 by 12 square.
    screen.click(area.left() + 275 + 6, area.top() + 1 + 6);
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"), 3000)) << "\"×\" did not close the splash";
    ASSERT_LT(msSinceSeen(), 5000) << "too slow a machine: the splash closed when the start-up timer may have closed it";

    // Past the start-up timer the program still runs, its main window
    // shown, and no window came back.
    waitPastStartupTimer(started, 1500);
    EXPECT_EQ(program->state(), QProcess::Running) << program->readAll().toStdString();
    EXPECT_TRUE(screen.hasWindow(QStringLiteral("Ｍｉｒｅｌｏ")));
    EXPECT_FALSE(screen.hasWindow(QStringLiteral("^splash$")));
}

} // namespace
} // namespace mirelo::testing
