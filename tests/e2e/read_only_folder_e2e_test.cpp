// Each main program started with a program folder it cannot write into, on
// an X screen with a window manager (openbox): the folder's notice shows
// once, as the loop starts, while the splash is up; the start-up timer
// closes and frees the splash while the notice waits for its OK, and the
// program runs on and answers a member search with the notice still open.
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "../platform/sys/unwritable_folder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace mirelo::testing {
namespace {

// The folder made writable again when the test is done with it, so that
// it can be removed.
struct Unwritable {
    std::filesystem::path folder;
    bool on = false;
    explicit Unwritable(std::filesystem::path f) : folder(std::move(f)), on(makeUnwritable(folder, true)) {}
    ~Unwritable()
    {
        if (on)
            makeUnwritable(folder, false);
    }
};

// Whether the program at address answers a member search sent from the
// host at nsPath (own address own) within the time.
bool answersMemberSearch(const std::string& nsPath, const std::string& own, const std::string& program, int timeoutMs)
{
    const int send = udpSocketIn(nsPath, 0);
    const int answers = udpSocketIn(nsPath, 6718);
    bool answered = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (send >= 0 && answers >= 0 && !answered && std::chrono::steady_clock::now() < until) {
        sendTo(send, addressOf(program, 6722), own + ",pc2,Req,1");
        pollfd p{answers, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            continue;
        char buf[2048];
        const ssize_t n = ::recv(answers, buf, sizeof buf, 0);
        const std::string text(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        answered = text.starts_with(program + "," + own + ",") && text.ends_with(",Ans");
    }
    for (int fd : {send, answers})
        if (fd >= 0)
            ::close(fd);
    return answered;
}

TEST(ReadOnlyFolderEndToEnd, EachProgramShowsItsNoticeOnceRunsOnTenSecondsAndAnswersAMemberSearch)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* name : {"mirelo-arvo-scoreboard", "mirelo-belan", "mirelo-arvo"}) {
        SCOPED_TRACE(name);
        XScreen screen;
        ASSERT_TRUE(screen.ok());
        TestLan lan(2);
        ASSERT_TRUE(lan.ok());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const Unwritable readOnly(folder.path().toStdString());
        if (!readOnly.on)
            GTEST_SKIP() << "the file system of " << folder.path().toStdString() << " cannot refuse root's files";

        QProcess* program =
            lan.start(1, TestLan::binary(name), TestLan::inFolder(folder.path(), screen.programEnvironment()));
        // Its boxes carry the program's name alone; its windows more.
        const QString box = QStringLiteral("^%1$").arg(QString::fromUtf8(name));
        const auto boxes = [&] {
            const QString found = screen.xdo({QStringLiteral("search"), QStringLiteral("--all"),
                                              QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                              QString::number(program->processId()), QStringLiteral("--name"), box});
            return found.isEmpty() ? 0 : static_cast<int>(found.split(QLatin1Char('\n')).size());
        };
        const auto running = [&] { return program->state() == QProcess::Running; };
        ASSERT_TRUE(waitUntil([&] { return boxes() > 0 || !running(); }, kPatientMs, 200))
            << "no notice: " << program->readAll().toStdString();
        ASSERT_TRUE(running()) << program->readAll().toStdString();

        // Ten seconds with the notice open: past the start-up timer, which
        // closes and frees the splash; the program runs, the notice the
        // one box all along.
        EXPECT_TRUE(keepsHolding([&] { return running() && boxes() == 1; }, 10000, 250))
            << "running " << running() << ", boxes " << boxes() << ": " << program->readAll().toStdString();
        EXPECT_FALSE(screen.hasWindow(QStringLiteral("^splash$")));
        ASSERT_TRUE(running()) << program->readAll().toStdString();
        EXPECT_TRUE(answersMemberSearch(lan.namespacePath(2), lan.address(2), lan.address(1), kPatientMs));
        EXPECT_EQ(boxes(), 1);
    }
}

} // namespace
} // namespace mirelo::testing
