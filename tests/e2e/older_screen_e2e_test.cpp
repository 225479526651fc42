// The real mirelo-corin and mirelo-dessa on an X screen with a window
// manager (openbox): the splash borderless, kept on top, centred at its
// build's size and gone five seconds later by its own timer, with no close
// button to press; the desktop cover in one colour over the whole screen
// below the main window, which a click on the cover brings back in front.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

void splashComesAndGoesByItself(const char* program, const char* mainTitle, QSize client, const char* picture)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess* p = lan.start(1, TestLan::binary(program), TestLan::inFolder(folder.path(), screen.programEnvironment()));
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^splash$"), 4000)) << p->readAll().toStdString();
    const Clock::time_point seen = Clock::now();
    const QString splash = screen.windowNamed(QStringLiteral("^splash$"));
    ASSERT_FALSE(splash.isEmpty());
    // Mapped before the main window: the window manager lists its windows
    // in the order they were mapped.
    const QString listed = screen.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QStringList mapped;
    for (const QString& id : listed.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        mapped << QString::number(id.trimmed().toULongLong(nullptr, 0));
    const QString main = screen.windowNamed(QString::fromUtf8(mainTitle));
    EXPECT_TRUE(mapped.contains(splash));
    if (!main.isEmpty() && mapped.contains(main)) {
        EXPECT_LT(mapped.indexOf(splash), mapped.indexOf(main));
    }
    const QRect area = screen.clientArea(splash);
    EXPECT_EQ(area.size(), client);
    EXPECT_NEAR(area.center().x(), kScreenWidth / 2, 1);
    EXPECT_NEAR(area.center().y(), kScreenHeight / 2, 1);
    EXPECT_TRUE(waitUntil([&] { return screen.frameExtents(splash).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0"); },
                          3000, 100))
        << "frame: " << screen.frameExtents(splash).toStdString();
    EXPECT_TRUE(waitUntil([&] { return screen.onTop(splash); }, 3000, 100));
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"), 7000)) << "the splash never closed itself";
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - seen).count();
    EXPECT_GT(ms, 3500);
    EXPECT_LT(ms, 6500);
    EXPECT_TRUE(screen.waitForWindow(QString::fromUtf8(mainTitle)));
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(picture));
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    EXPECT_TRUE(p->waitForFinished(kPatientMs));
}

TEST(OlderSplashEndToEnd, CorinsSplashIsCentredBorderlessOnTopAndClosesItselfAfterFiveSeconds)
{
    splashComesAndGoesByItself("mirelo-corin", R"(mirelo-corin\(ctrl\+d\))", QSize(289, 239), "corin-after-splash.png");
}

TEST(OlderSplashEndToEnd, DessasSplashIsItsOwnSize)
{
    splashComesAndGoesByItself("mirelo-dessa", R"(mirelo-dessa\(ctrl\+d\))", QSize(284, 181), "dessa-after-splash.png");
}

TEST(OlderCoverEndToEnd, TheColourCoverCoversTheScreenBelowTheMainWindowAndAClickBringsItBack)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess* p = lan.start(1, TestLan::binary("mirelo-corin"),
                            TestLan::inFolder(folder.path(), screen.programEnvironment()));
    const QString title = QStringLiteral(R"(mirelo-corin\(ctrl\+d\))");
    ASSERT_TRUE(screen.waitForWindow(title)) << p->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"), 8000));
    const QString main = screen.windowNamed(title);
    QRect area;
    ASSERT_TRUE(waitUntil([&] {
        area = screen.clientArea(main);
        return area.isValid();
    }));
    // The page "表示１", then "単一色でｶﾊﾞｰ" in its group "デスクトップをカバー".
    screen.click(area.left() + 135, area.top() + 13);
    screen.settled();
    screen.click(area.left() + 346, area.top() + 230);
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^Form9$"))) << "no cover";
    const QString cover = screen.windowNamed(QStringLiteral("^Form9$"));
    EXPECT_TRUE(waitUntil([&] { return screen.clientArea(cover) == QRect(0, 0, kScreenWidth, kScreenHeight); }))
        << "the cover does not cover the screen";
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(main, cover); })) << screen.describeStacking();
    // Outside the main window the cover's black, inside it the page.
    const QImage shot = screen.settled();
    EXPECT_EQ(shot.pixelColor(900, 700), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(area.left() + 300, area.top() + 400), QColor(Qt::black));
    // A click on the cover brings the main window back in front.
    screen.click(900, 700);
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(main, cover); })) << screen.describeStacking();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    EXPECT_TRUE(p->waitForFinished(kPatientMs));
}

} // namespace
} // namespace mirelo::testing
