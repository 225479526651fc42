// The real mirelo-corin and mirelo-dessa on a host of the test LAN, under a
// real X screen with a window manager: the main window stands whole on the
// screen and on top once the splash has gone, the eighteen ports of the
// first channel are bound and no other, and SIGTERM ends the program.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <csignal>
#include <cstdlib>
#include <set>

namespace mirelo::testing {
namespace {

// The UDP ports a program on host i has bound, as ss lists them.
std::set<int> boundUdpPorts(const TestLan& lan, int i)
{
    QString out;
    lan.run({QStringLiteral("exec"), QString::number(i), QStringLiteral("ss"), QStringLiteral("-ulnH")}, &out);
    std::set<int> ports;
    static const QRegularExpression local(QStringLiteral(R"(^\S+\s+\S+\s+\S+\s+\S+:(\d+)\s)"));
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (const QRegularExpressionMatch m = local.match(line); m.hasMatch())
            ports.insert(m.captured(1).toInt());
    return ports;
}

void startsOnScreenAndEnds(const char* program, const char* titlePattern, const char* picture)
{
    if (const std::string why = lanAndScreenUnavailableReason({"ss"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QProcess* p = lan.start(1, TestLan::binary(program), screen.programEnvironment());
    ASSERT_EQ(p->state(), QProcess::Running);

    const QString title = QString::fromUtf8(titlePattern);
    ASSERT_TRUE(screen.waitForWindow(title)) << p->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "the splash never closed itself";
    const QString window = screen.windowNamed(title);
    ASSERT_FALSE(window.isEmpty());
    const QRect screenArea(0, 0, 1024, 768);
    EXPECT_TRUE(waitUntil([&] {
        const QRect area = screen.clientArea(window);
        return area.isValid() && screenArea.contains(area);
    })) << "not whole on the screen";
    EXPECT_TRUE(waitUntil([&] {
        const QStringList order = screen.stacking();
        return !order.isEmpty() && order.last() == window;
    })) << screen.describeStacking() << " (window manager " << (screen.managerAlive() ? "running" : "gone") << ")";

    std::set<int> expected;
    for (int port : {6711, 6712, 6713})
        expected.insert(port);
    for (int port = 6718; port <= 6732; ++port)
        expected.insert(port);
    std::set<int> bound;
    EXPECT_TRUE(waitUntil([&] {
        bound = boundUdpPorts(lan, 1);
        return bound == expected;
    })) << bound.size() << " ports bound";

    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(picture));

    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs)) << p->readAll().toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(OlderWindowsEndToEnd, CorinStartsOnTheScreenWithItsEighteenPortsAndEndsOnSigterm)
{
    startsOnScreenAndEnds("mirelo-corin", R"(mirelo-corin\(ctrl\+d\))", "corin-start.png");
}

TEST(OlderWindowsEndToEnd, DessaStartsOnTheScreenWithItsEighteenPortsAndEndsOnSigterm)
{
    startsOnScreenAndEnds("mirelo-dessa", R"(mirelo-dessa\(ctrl\+d\))", "dessa-start.png");
}

} // namespace
} // namespace mirelo::testing
