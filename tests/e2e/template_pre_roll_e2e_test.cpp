// The input edition's template pre-roll on a real X screen with a window
// manager (openbox), the program in host 1 of the test LAN, a scripted
// member in host 2 as its partner: the roll file of the program folder
// loaded through the open dialog, Ctrl+N bringing the window forward, F1
// pressed three times on roll 1 from its first line, the lines arriving at
// the member in order, the roll saved through the save dialog byte for byte
// as it was loaded, and a picture of the window with its three rolls.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-belan";
const QString kPreRoll = QStringLiteral("テンプレート・前ロール");

std::string fileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TemplatePreRollEndToEnd, ThreeF1PressesReachTheMemberInOrderAndTheSavedRollIsTheLoadedOne)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    TestLan lan(2);
    QTemporaryDir folder;
    ASSERT_TRUE(screen.ok() && lan.ok() && folder.isValid());
    const std::filesystem::path dir = folder.path().toStdString();
    const std::vector<std::string> lines{text::sj("一行目です。"), "Second line.", text::sj("三行目、最後")};
    std::string roll;
    for (const std::string& l : lines)
        roll += l + "\r\n";
    roll += text::sj("<-コメント");
    {
        std::ofstream out(dir / "テンプレート前ロール.txt", std::ios::binary);
        out << roll;
    }
    ASSERT_TRUE(writeStartupFile(dir, "226:on:テンプレート前ロールウィンド表示\r\n"));
    QProcess* process = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path(), screen.programEnvironment()));
    const QString main = screen.inputEditionPastStartup();
    ASSERT_FALSE(main.isEmpty()) << process->readAll().toStdString();
    ASSERT_TRUE(screen.waitForWindow(kPreRoll)) << "the template pre-roll never showed";
    const QString window = screen.windowNamed(kPreRoll);

    const std::string program = lan.address(1), own = lan.address(2);
    ScriptedPartner member(lan.namespacePath(2));
    const int textPort = udpSocketIn(lan.namespacePath(2), 6711);
    ASSERT_TRUE(member.ok() && textPort >= 0) << "no sockets in host 2";
    ASSERT_TRUE(member.becomePartner(own, program, kPatientMs)) << "the program never took the member in";

    // Ctrl+N in the main window brings the shown pre-roll forward.
    screen.activate(main);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == main; })) << screen.describeStacking();
    screen.key(QStringLiteral("ctrl+n"));
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == window; }))
        << "Ctrl+N: active " << screen.title(screen.activeWindow()).toStdString();
    QRect area = screen.clientArea(window);

    // "前ロールの読み込み" "１": the open dialog offers the roll file of the
    // program folder; Return takes it.
    screen.click(area.left() + 188, area.top() + 31);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() != window; })) << "no open dialog";
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == window; })) << "the open dialog stayed";

    // The caret on roll 1's first line, then F1 three times.
    screen.click(area.left() + 60, area.top() + 134);
    screen.key(QStringLiteral("ctrl+Home"));
    for (int i = 0; i < 3; ++i)
        screen.key(QStringLiteral("F1"));
    for (const std::string& l : lines) {
        std::vector<std::string> seen;
        EXPECT_TRUE(member.receive(textPort, l, kPatientMs, &seen))
            << "the member never received " << text::toUtf8(l) << "; " << seen.size() << " other lines";
        EXPECT_TRUE(seen.size() == 1) << "a line came before " << text::toUtf8(l);
    }

    // "保存" "1": a new name in the save dialog.
    screen.click(area.left() + 24, area.top() + 89);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() != window; })) << "no save dialog";
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                           QStringLiteral("saved.txt")});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dir / "saved.txt"); })) << "nothing saved";
    EXPECT_TRUE(waitUntil([&] { return fileBytes(dir / "saved.txt") == roll; })) << "the saved roll differs";

    // The view "１２３" for the picture.
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == window; }));
    area = screen.clientArea(window);
    screen.click(area.left() + 30, area.top() + 47);
    const QImage shot = screen.settled();
    if (const char* pictures = std::getenv("MIRELO_E2E_PICTURES"))
        shot.copy(area.adjusted(-2, -24, 2, 2).intersected(shot.rect()))
            .save(QString::fromUtf8(pictures) + QStringLiteral("/template-pre-roll.png"));
    ::close(textPort);
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    ASSERT_TRUE(process->waitForFinished(kPatientMs));
    EXPECT_EQ(process->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
