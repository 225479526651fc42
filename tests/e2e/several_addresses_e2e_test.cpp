// A PC with two addresses on one network, the second chosen by hand from the
// red address list, pairs with a PC that found it at that address. The
// route would send from the first address; a peer takes a membership
// message only from the address it names, so without the chosen source the
// peer drops the answers and never asks for a partner.
//
// Host 2 holds the two addresses and draws on a real X screen, where the
// test clicks the list as a user would. Everything host 2 sends is watched
// on its own interface. An accept from host 2 follows a partner request from
// host 1 to the chosen address, which host 1 makes only for a member it has
// taken at that address; host 1's cancel on closing (sent only while it has
// a partner) shows it kept the partnership.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";
constexpr QRgb kListRed = 0xFF0000;

bool waitUntilRunning(QProcess* p)
{
    return waitUntil([p] { return runsProgram(p->processId(), kProgram); }, kPatientMs, 10);
}

// The red list's entries on the screen, polled until there are count of
// them (the window may still be drawing).
std::vector<QPoint> waitForListEntries(const XScreen& screen, std::size_t count, int timeoutMs = kPatientMs)
{
    std::vector<QPoint> bands;
    waitUntil(
        [&] {
            bands = XScreen::colourBands(screen.grab(), kListRed);
            return bands.size() == count;
        },
        timeoutMs, 200);
    return bands;
}

TEST(EndToEnd, APcWithTwoAddressesSendsFromTheOneChosenInItsList)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    // The screen outlives the LAN, whose end stops the programs.
    XScreen screen;
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1), first = lan.address(2);
    const std::string picked = first.substr(0, first.rfind('.')) + ".60";
    ASSERT_TRUE(lan.addAddress(2, picked + "/24"));

    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* p2 = lan.start(2, TestLan::binary(kProgram), x);
    ASSERT_TRUE(waitUntilRunning(p2)) << p2->readAll().toStdString();
    HostTap tap(p2->processId());
    ASSERT_TRUE(tap.ok()) << "no packet socket in host 2";

    // Five seconds after start: the partner page and the several-addresses
    // notice (its box bears the program's name). Dismissed, then the
    // second entry of the list is clicked, which hides the list.
    const QString notice = QString::fromUtf8(kProgram);
    ASSERT_TRUE(screen.waitForWindow(notice)) << p2->readAll().toStdString();
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(screen.waitForNoWindow(notice)) << "the notice did not take Return";
    const std::vector<QPoint> entries = waitForListEntries(screen, 2);
    ASSERT_EQ(entries.size(), 2u) << "the red address list does not show two entries";
    std::vector<Seen> seen;
    tap.drain(seen);
    const std::size_t beforePick = seen.size();
    screen.click(entries[1].x(), entries[1].y());
    ASSERT_TRUE(waitForListEntries(screen, 0).empty()) << "the click did not choose an entry";

    auto find = [&](std::size_t from, std::size_t to, int port, const std::string& text) {
        for (std::size_t i = from; i < to && i < seen.size(); ++i)
            if (seen[i].toPort == port && seen[i].payload == text)
                return static_cast<long>(i);
        return -1L;
    };
    const std::string acceptText = picked + "," + a + ",pc2,Req-Partner,Ans";
    const std::string cancelText = a + "," + picked + ",pc1,Can-Partner,Ans";

    // Host 1 searches, is answered by host 2, and its start-up timer asks
    // its one member: until host 2 accepts.
    QProcess* p1 = lan.start(1, TestLan::binary(kProgram));
    ASSERT_TRUE(waitUntilRunning(p1)) << p1->readAll().toStdString();
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen,
                         [&](const std::vector<Seen>&) { return find(beforePick, seen.size(), 6719, acceptText) >= 0; });
    // Host 1 takes host 2 as partner once it has read the accept.
    waitUntil([&] { return lan.portQueueEmpty(1, 6719); }, kPatientMs, 200);
    tap.drain(seen);
    const std::size_t beforeClose = seen.size();
    ::kill(static_cast<pid_t>(p1->processId()), SIGTERM);
    tap.collectUntilSeen(Clock::now() + std::chrono::milliseconds(kPatientMs), seen,
                         [&](const std::vector<Seen>&) { return find(beforeClose, seen.size(), 6719, cancelText) >= 0; });
    ASSERT_TRUE(p1->waitForFinished(kPatientMs));
    EXPECT_EQ(p1->exitCode(), 0) << p1->readAll().toStdString();
    tap.drain(seen);

    std::string trace;
    for (std::size_t i = 0; i < seen.size(); ++i)
        trace += std::string(i == beforePick ? "-- pick --\n" : "") + (seen[i].outgoing ? "out " : "in  ") +
                 seen[i].from + " -> " + seen[i].to + ":" + std::to_string(seen[i].toPort) + "  " +
                 text::toUtf8(seen[i].payload) + "\n";
    EXPECT_GE(find(beforePick, beforeClose, 6718, picked + "," + a + ",pc2,Ans"), 0) << trace;
    EXPECT_GE(find(beforePick, beforeClose, 6719, a + "," + picked + ",pc1,Req-Partner,Req"), 0) << trace;
    const long accept = find(beforePick, beforeClose, 6719, acceptText);
    ASSERT_GE(accept, 0) << trace;
    EXPECT_GE(find(beforeClose, seen.size(), 6719, cancelText), 0) << trace;

    int sent = 0;
    for (std::size_t i = beforePick; i < seen.size(); ++i) {
        if (!seen[i].outgoing)
            continue;
        ++sent;
        EXPECT_EQ(seen[i].from, picked) << trace;
    }
    EXPECT_GE(sent, 2) << trace; // the search answer and the accept at least

    ::kill(static_cast<pid_t>(p2->processId()), SIGTERM);
    ASSERT_TRUE(p2->waitForFinished(kPatientMs));
    EXPECT_EQ(p2->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
