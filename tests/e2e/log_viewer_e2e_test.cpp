// The log viewer on a real X screen with a window manager: its window at
// the top left corner and wholly on the screen, the text window "mirelo"
// shown for a moment at start-up, a log read through the real open dialog
// (from the program folder) painted into the display, and the text window
// shown empty when the main window changes size.
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"
#include "suite/logs/log_cipher.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;
using text::sj;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

// Whether the area holds pixels of more than one colour.
bool hasInk(const QImage& img, const QRect& area)
{
    const QRect r = area.intersected(img.rect());
    if (r.isEmpty())
        return false;
    const QRgb first = img.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}

TEST(LogViewerEndToEnd, MapsAtTheCornerAndPaintsADecryptedLogAsPixelsOnly)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::string> plain;
    for (int i = 0; i < 60; ++i)
        plain.push_back(sj("解読して描く行です ") + std::to_string(i));
    {
        std::ofstream out(std::filesystem::path(folder.path().toStdString()) / "暗号化ログ.txt", std::ios::binary);
        out << logs::JoinFileLines(logs::EncipherLog(plain, sj("内輪だけの合図語")));
    }

    const Clock::time_point started = Clock::now();
    QProcess* program = lan.start(1, TestLan::binary("mirelo-log-viewer"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    const QString main = screen.windowOfProcess(program->processId(), QStringLiteral("^mirelo-log-viewer$"));
    ASSERT_FALSE(main.isEmpty()) << program->readAll().toStdString();
    // The text window shows a second after start, and is gone two seconds
    // later.
    EXPECT_TRUE(screen.waitForWindow(QStringLiteral("^mirelo$"), 2500));
    EXPECT_TRUE(screen.waitForNoWindow(QStringLiteral("^mirelo$"), 4000));
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count(), 8000);

    // At the corner, its frame included, and wholly on the screen.
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(main) >= 0; }));
    const QRect area = screen.clientArea(main);
    EXPECT_LE(area.left(), 10);
    EXPECT_LE(area.top() - screen.frameAbove(main), 2);
    EXPECT_TRUE(QRect(0, 0, kScreenWidth, kScreenHeight).contains(area)) << area.x() << "," << area.y();

    // The display below the read page's panel, right of nothing, left of
    // the track bar: empty before the read.
    const QRect display(area.left() + 8, area.top() + 160, 560, area.height() - 180);
    const QImage before = screen.settled();
    EXPECT_FALSE(hasInk(before, display));

    // "ログ読み込み", then Enter in the dialog, whose file name is the
    // program's own "暗号化ログ.txt" in the program folder.
    screen.click(area.left() + 2 + 4 + 55, area.top() + 26 + 36 + 12);
    ASSERT_TRUE(waitUntil([&] {
        const QString active = screen.activeWindow();
        return !active.isEmpty() && active != main && screen.title(active) != QStringLiteral("mirelo");
    }))
        << "no dialog came";
    screen.xdo({QStringLiteral("key"), QStringLiteral("Return")});
    // The dialog gone (it stays over the display with a box of its own
    // when it cannot open the file) and the lines on the display.
    EXPECT_TRUE(waitUntil([&] { return screen.activeWindow() == main && hasInk(screen.grab(), display); }))
        << "the decrypted lines were not painted: " << program->readAll().toStdString();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES")) {
        // The window with its title bar, once the read has ended.
        const QImage shown = screen.settled();
        const int above = std::max(0, screen.frameAbove(main));
        shown.copy(area.adjusted(0, -above, 0, 0).intersected(shown.rect()))
            .save(QString::fromUtf8(dir) + QStringLiteral("/log-viewer.png"));
    }

    // A new size shows the text window, and nothing of the text in it.
    screen.xdo({QStringLiteral("windowsize"), main, QStringLiteral("800"), QStringLiteral("600")});
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^mirelo$"), 3000));
    // Just mapped, the window shows what was below it until it has drawn
    // itself: a picture counts once the window has drawn, which it does
    // while it is shown, so a picture taken while it stood (there before
    // and after it) must be empty once.
    QRect textArea;
    EXPECT_TRUE(waitUntil([&] {
        const QString before = screen.windowNamed(QStringLiteral("^mirelo$"));
        if (before.isEmpty())
            return false;
        textArea = screen.clientArea(before);
        const QImage shown = screen.grab();
        return screen.windowNamed(QStringLiteral("^mirelo$")) == before &&
               !hasInk(shown, textArea.adjusted(1, 1, -1, -1));
    }, 3000, 10))
        << "the text window shows ink at " << textArea.x() << "," << textArea.y();
    EXPECT_TRUE(screen.waitForNoWindow(QStringLiteral("^mirelo$"), 3000));

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
