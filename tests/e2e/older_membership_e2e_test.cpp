// Two real mirelo-corin on two hosts of the test LAN, under one X screen
// with a window manager: they find each other and pair by themselves, and
// each main window then names the other in its title, whole on the screen
// and above every window that is not one of the two. And six "full"
// answers from a third host open one box, which OK closes.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace mirelo::testing {
namespace {

TEST(OlderMembershipEndToEnd, TwoCorinsFindEachOtherAndPairByThemselves)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QProcess* p1 = lan.start(1, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    QProcess* p2 = lan.start(2, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    ASSERT_EQ(p1->state(), QProcess::Running);
    ASSERT_EQ(p2->state(), QProcess::Running);

    // The titles say the pairing: each names the other host.
    const QString title1 = QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc2>$)");
    const QString title2 = QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)  <pc1>$)");
    ASSERT_TRUE(screen.waitForWindow(title1)) << screen.describeStacking();
    ASSERT_TRUE(screen.waitForWindow(title2)) << screen.describeStacking();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$")));
    const QString w1 = screen.windowNamed(title1);
    const QString w2 = screen.windowNamed(title2);
    ASSERT_FALSE(w1.isEmpty());
    ASSERT_FALSE(w2.isEmpty());

    const QRect screenArea(0, 0, 1024, 768);
    for (const QString& w : {w1, w2}) {
        EXPECT_TRUE(waitUntil([&] {
            const QRect area = screen.clientArea(w);
            return area.isValid() && screenArea.contains(area);
        })) << "not whole on the screen";
    }
    // The two main windows are the top two of the stacking list.
    EXPECT_TRUE(waitUntil([&] {
        const QStringList order = screen.stacking();
        if (order.size() < 2)
            return false;
        const QStringList top = order.mid(order.size() - 2);
        return top.contains(w1) && top.contains(w2);
    })) << screen.describeStacking();

    for (QProcess* p : {p1, p2}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

TEST(OlderMembershipEndToEnd, SixFullNoticesShowOneBoxThatOkCloses)
{
    if (const std::string why = lanAndScreenUnavailableReason({"bash", "ss"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok());
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QString ip1, ip3;
    lan.run({QStringLiteral("ip"), QStringLiteral("1")}, &ip1);
    lan.run({QStringLiteral("ip"), QStringLiteral("3")}, &ip3);
    const QString a = ip1.trimmed(), c = ip3.trimmed();
    QProcess* p = lan.start(1, TestLan::binary("mirelo-corin"), screen.programEnvironment());
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral(R"(^mirelo-corin\(ctrl\+d\)$)")));
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$")));

    // Host 3 answers "full" six times, from its own address.
    const QString full = c + QLatin1Char(',') + a + QStringLiteral(",pc3,Ful");
    lan.run({QStringLiteral("exec"), QStringLiteral("3"), QStringLiteral("bash"), QStringLiteral("-c"),
             QStringLiteral("for i in 1 2 3 4 5 6; do printf '%s' '%1' > /dev/udp/%2/6718; done").arg(full, a)});
    const QString boxTitle = QStringLiteral("^mirelo-corin$");
    ASSERT_TRUE(screen.waitForWindow(boxTitle)) << screen.describeStacking();
    // Every datagram read, one box still.
    EXPECT_TRUE(waitUntil([&] { return lan.portQueueEmpty(1, 6718); }, kPatientMs, 200));
    const QStringList boxes = screen.xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), boxTitle})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(boxes.size(), 1) << screen.describeStacking();
    const QString box = screen.windowNamed(boxTitle);
    const QRect screenArea(0, 0, 1024, 768);
    EXPECT_TRUE(waitUntil([&] {
        const QRect area = screen.clientArea(box);
        return area.isValid() && screenArea.contains(area);
    })) << "not whole on the screen";
    EXPECT_TRUE(waitUntil([&] {
        const QStringList order = screen.stacking();
        return !order.isEmpty() && order.last() == box;
    })) << screen.describeStacking();

    screen.activate(box);
    screen.key(QStringLiteral("Return"));
    EXPECT_TRUE(screen.waitForNoWindow(boxTitle)) << "OK did not close the box";

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
