// Which window lies over which on a real X screen with a window manager
// (openbox): a box shown while the on-top splash is up comes above it, and a
// desktop cover comes up under the main window and goes back under it when
// clicked. The window manager's stacking list is the truth; a picture of the
// screen shows what the user sees.
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";

using Clock = std::chrono::steady_clock;

std::string unavailableReason()
{
    if (std::string why = lanAndScreenUnavailableReason(); !why.empty())
        return why;
    if (!toolInstalled("xprop"))
        return "xprop is not installed (Debian: x11-utils)";
    return {};
}

// The visible windows whose title matches, as X window ids.
std::vector<unsigned long> windowsNamed(const XScreen& screen, const QString& pattern)
{
    std::vector<unsigned long> ids;
    const QStringList lines = screen
                                  .run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                   QStringLiteral("--name"), pattern})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        ids.push_back(line.trimmed().toULong());
    return ids;
}

unsigned long waitForOneWindow(const XScreen& screen, const QString& pattern, int timeoutMs)
{
    unsigned long id = 0;
    waitUntil(
        [&] {
            const std::vector<unsigned long> ids = windowsNamed(screen, pattern);
            id = ids.empty() ? 0 : ids.front();
            return id != 0;
        },
        timeoutMs, 200);
    return id;
}

// The managed windows, bottom to top, as the window manager stacks them.
std::vector<unsigned long> stacking(const XScreen& screen)
{
    const QString out = screen.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    std::vector<unsigned long> ids;
    const QStringList parts = out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        ids.push_back(part.trimmed().toULong(nullptr, 16));
    return ids;
}

// The stacking list with names, for a failure message.
std::string describeStacking(const XScreen& screen)
{
    std::string text = "bottom to top:";
    for (unsigned long id : stacking(screen))
        text += " [" + screen.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("WM_NAME")})
                           .section(QLatin1Char('='), 1)
                           .trimmed()
                           .toStdString() +
                "]";
    return text;
}

// Whether upper lies above lower in the stacking list (both listed).
bool isAbove(const XScreen& screen, unsigned long upper, unsigned long lower)
{
    const std::vector<unsigned long> order = stacking(screen);
    const auto u = std::find(order.begin(), order.end(), upper);
    const auto l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
}

// Polls until upper lies above lower: the window manager restacks when it
// has taken the requests, not at once.
bool waitUntilAbove(const XScreen& screen, unsigned long upper, unsigned long lower, int timeoutMs)
{
    return waitUntil([&] { return isAbove(screen, upper, lower); }, timeoutMs, 200);
}

// The window's client area on the screen.
QRect placeOf(const XScreen& screen, unsigned long window)
{
    const QString info = screen.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    QRect at;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.contains(QStringLiteral("Absolute upper-left X:")))
            at.moveLeft(value);
        else if (line.contains(QStringLiteral("Absolute upper-left Y:")))
            at.moveTop(value);
        else if (line.contains(QStringLiteral("Width:")))
            at.setWidth(value);
        else if (line.contains(QStringLiteral("Height:")))
            at.setHeight(value);
    }
    return at;
}

// How many pixels of a coarse grid over the area show this colour.
int pixelsOf(const QImage& picture, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top() + 4; y < area.bottom(); y += 8)
        for (int x = area.left() + 4; x < area.right(); x += 8)
            if (picture.rect().contains(x, y) && (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

// A PC that finds no usable address tells so while the splash is still up.
// The notice must come above the on-top splash: it holds the input, and
// under the splash the user would see nothing to answer. Without any
// address the notice stops the start-up; with only the loopback address the
// fallback address is put in its place, with its own notice.
TEST(EndToEnd, TheNoticeOfAPcWithoutAnAddressComesAboveTheSplash)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    struct Case {
        const char* what;
        bool loopbackUp;
    };
    for (const Case c : {Case{"no address at all", false}, Case{"the loopback address only", true}}) {
        SCOPED_TRACE(c.what);
        XScreen screen;
        ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
        TestLan lan(1);
        ASSERT_TRUE(lan.ok());
        const QStringList onHost{QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ip"), QStringLiteral("link")};
        ASSERT_EQ(lan.run(onHost + QStringList{QStringLiteral("del"), QStringLiteral("eth0")}), 0);
        if (!c.loopbackUp) {
            ASSERT_EQ(lan.run(onHost + QStringList{QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("down")}), 0);
        }

        QProcess* p = lan.start(1, TestLan::binary(kProgram), screen.programEnvironment());
        ASSERT_EQ(p->state(), QProcess::Running);
        // The boxes bear the program's name; the main window is named
        // otherwise.
        const QString boxTitle = QString::fromUtf8(kProgram);
        const unsigned long splash = waitForOneWindow(screen, QStringLiteral("^splash$"), 15000);
        ASSERT_NE(splash, 0u) << p->readAll().toStdString();
        const unsigned long notice = waitForOneWindow(screen, boxTitle, 15000);
        ASSERT_NE(notice, 0u) << p->readAll().toStdString();
        EXPECT_TRUE(waitUntilAbove(screen, notice, splash, 5000)) << describeStacking(screen);

        // Answered, the main window shows. Whatever box follows while the
        // splash is up comes above it too.
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < until) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
            waitUntil(
                [&] {
                    return !windowsNamed(screen, boxTitle).empty() ||
                           !windowsNamed(screen, QStringLiteral("Ｍｉｒｅｌｏ")).empty();
                },
                std::max(left, 0), 200);
            const std::vector<unsigned long> boxes = windowsNamed(screen, boxTitle);
            if (boxes.empty())
                break;
            if (!windowsNamed(screen, QStringLiteral("^splash$")).empty()) {
                EXPECT_TRUE(waitUntilAbove(screen, boxes.front(), splash, 5000)) << describeStacking(screen);
            }
            screen.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                   QString::number(boxes.front())});
            screen.key(QStringLiteral("Return"));
            waitUntil(
                [&] {
                    const std::vector<unsigned long> open = windowsNamed(screen, boxTitle);
                    return std::find(open.begin(), open.end(), boxes.front()) == open.end();
                },
                3000);
        }
        EXPECT_TRUE(windowsNamed(screen, boxTitle).empty()) << "a box is still open";
        EXPECT_NE(waitForOneWindow(screen, QStringLiteral("Ｍｉｒｅｌｏ"), 5000), 0u) << p->readAll().toStdString();

        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

// A second start on the PC of a program whose karaoke remote stays on top:
// the second program's question comes above the remote, where it can be
// answered (it knows nothing of the first program's windows).
TEST(EndToEnd, TheSecondStartQuestionComesAboveTheFirstProgramsStayOnTopKaraokeRemote)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeStartupFile(folder.path().toStdString(), "177:on:「カラオケ・リモンコ」表示。\r\n"));
    QProcess* first =
        lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitPastStartup()) << first->readAll().toStdString();
    const unsigned long remote = waitForOneWindow(screen, QStringLiteral("^カラオケ・リモコン"), 15000);
    ASSERT_NE(remote, 0u) << "the start-up file showed no karaoke remote";
    ASSERT_TRUE(waitUntil([&] { return screen.onTop(QString::number(remote)); })) << "the remote is not on top";

    QProcess* second = lan.start(1, TestLan::binary(kProgram), screen.programEnvironment());
    const unsigned long question = waitForOneWindow(screen, QString::fromUtf8(kProgram), 15000);
    ASSERT_NE(question, 0u) << "the second start asked nothing";
    EXPECT_TRUE(waitUntilAbove(screen, question, remote, 5000)) << describeStacking(screen);

    ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
    EXPECT_TRUE(second->waitForFinished(kPatientMs));
    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    EXPECT_TRUE(first->waitForFinished(kPatientMs));
}

// A one-colour or a picture cover from the start-up settings comes up under
// the main window; a click on the cover brings it to the front and the main
// window at once back above it.
TEST(EndToEnd, ADesktopCoverComesUpUnderTheMainWindowAndGoesBackUnderItWhenClicked)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    constexpr QRgb kBlue = 0x0000FF;
    struct Case {
        const char* what;
        const char* settings;
    };
    const Case cases[] = {
        {"one colour", "269:16711680:デスクトップを単一色でカバーする色\r\n270:true:デスクトップを単一色でカバーする\r\n"},
        {"picture", "271:cover.bmp:デスクトップをカバーする画のファイル名\r\n272:true:デスクトップを画でカバーする\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XScreen screen;
        ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
        TestLan lan(1);
        ASSERT_TRUE(lan.ok());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(kBlue);
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("cover.bmp")), "BMP"));
        {
            std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
            out << text::sj(std::string("999:＜番号付き表示設定ファイル２＞\r\n") + c.settings);
        }
        QProcess* p =
            lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path(), screen.programEnvironment()));
        ASSERT_EQ(p->state(), QProcess::Running);
        const unsigned long cover = waitForOneWindow(screen, QStringLiteral("^Form9$"), 20000);
        ASSERT_NE(cover, 0u) << p->readAll().toStdString();
        const unsigned long main = waitForOneWindow(screen, QStringLiteral("Ｍｉｒｅｌｏ"), 5000);
        ASSERT_NE(main, 0u);
        // The start-up is over once the splash has gone.
        ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"), 15000));
        EXPECT_TRUE(waitUntilAbove(screen, main, cover, 5000)) << describeStacking(screen);
        // Settled: nothing lifts the cover later.
        EXPECT_TRUE(keepsHolding([&] { return isAbove(screen, main, cover); }, 1000)) << describeStacking(screen);
        const QRect mainArea = placeOf(screen, main);
        QImage shown = screen.grab();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(pixelsOf(shown, mainArea, kBlue), 0) << "the cover shows where the main window is";
        EXPECT_GT(pixelsOf(shown, QRect(mainArea.right() + 20, 0, 200, 200), kBlue), 0) << "no cover beside it";
        if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
            shown.save(QString::fromUtf8(dir) + QStringLiteral("/cover-under-main-window.png"));

        // A click on the cover beside the main window.
        screen.click(mainArea.right() + 100, mainArea.bottom() + 100);
        // The click lifts the cover for a moment, if the poll sees it at all.
        waitUntil([&] { return isAbove(screen, cover, main); }, 500, 20);
        EXPECT_TRUE(waitUntilAbove(screen, main, cover, 5000)) << describeStacking(screen);
        EXPECT_TRUE(keepsHolding([&] { return isAbove(screen, main, cover); }, 1000)) << describeStacking(screen);
        shown = screen.grab();
        EXPECT_EQ(pixelsOf(shown, mainArea, kBlue), 0) << "after the click the cover shows where the main window is";

        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
