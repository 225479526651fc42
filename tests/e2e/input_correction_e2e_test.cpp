// A correction between two input editions on a real X screen with a window
// manager: PC 1 types a caption line and sends a correction of it from its
// correction window; PC 2, whose start-up file turns corrections on and
// lets telops in, shows the notice strip. The same notice from a host in
// none of PC 2's slots shows nothing.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-belan";
constexpr int kCorrectionPort = 6739;
const QString kTelop = QStringLiteral("^お知らせ");
const QString kCorrectionWindow = QStringLiteral("^訂正送信");



void stop(QProcess* p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

TEST(InputCorrectionEndToEnd, ACorrectionFromAMemberShowsTheNoticeStripAndAStrangersShowsNothing)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1060);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(3);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder1, folder2;
    ASSERT_TRUE(folder1.isValid() && folder2.isValid());
    const QProcessEnvironment x = screen.programEnvironment();

    // PC 2 first, so that it hears PC 1's search at start and takes it in.
    ASSERT_TRUE(writeStartupFile(folder2.path().toStdString(),
                                 "818:true:訂正送信を送受信する\r\n267:false:お知らせＷを受信する\r\n"
                                 "003:700:メインウィンドの横位置\r\n"));
    QProcess* pc2 = lan.start(2, TestLan::binary(kProgram), TestLan::inFolder(folder2.path(), x));
    ASSERT_TRUE(lan.waitForOutput(2, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6739 ")}))
        << pc2->readAll().toStdString();
    ASSERT_TRUE(writeStartupFile(folder1.path().toStdString(),
                                 "818:true:訂正送信を送受信する\r\n815:true:訂正送信でテロップ\r\n"
                                 "819:on:訂正送信ウィンド表示\r\n003:40:メインウィンドの横位置\r\n"
                                 "814:40:訂正送信Ｗのウィンドの横位置\r\n813:40:訂正送信Ｗのウィンドの縦位置\r\n"));
    QProcess* pc1 = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder1.path(), x));
    ASSERT_EQ(pc1->state(), QProcess::Running);

    // Both past their start-up: PC 1's correction window is shown.
    const QString correction = screen.windowOfProcess(pc1->processId(), kCorrectionWindow);
    ASSERT_FALSE(correction.isEmpty()) << "PC 1's correction window never showed " << pc1->readAll().toStdString();
    const QString main1 = screen.windowOfProcess(pc1->processId(), QStringLiteral("mirelo-belan\\(ctrl"));
    ASSERT_FALSE(main1.isEmpty()) << pc1->readAll().toStdString();
    ASSERT_FALSE(screen.windowOfProcess(pc2->processId(), QStringLiteral("mirelo-belan\\(ctrl")).isEmpty())
        << pc2->readAll().toStdString();
    ASSERT_TRUE(screen.waitForNoWindow(QStringLiteral("^splash$"))) << "a splash stayed";
    ASSERT_FALSE(!screen.processWindowNow(pc2->processId(), kTelop).isEmpty()) << "a notice before anything was sent";

    // PC 1 types the caption line into its input part and commits it.
    screen.activate(main1);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == main1; })) << screen.describeStacking();
    const QRect in = screen.clientArea(main1);
    screen.click(in.left() + in.width() / 2, in.top() + in.height() - 14);
    screen.key(QStringLiteral("Escape"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("150"),
                                           QStringLiteral("これは入力部です")});
    screen.key(QStringLiteral("Return"));
    // The line reaches PC 2 on its caption port and is read.
    ASSERT_TRUE(waitUntilTaken(pc2->processId(), 6711));

    // A host in none of PC 2's slots sends the same notice: nothing shows.
    ScriptedPartner stranger(lan.namespacePath(3));
    ASSERT_TRUE(stranger.ok());
    stranger.sendTo(lan.address(2), kCorrectionPort, text::sj("入力部,にゅうりょくぶ,true,1,0"));
    ASSERT_TRUE(waitUntilTaken(pc2->processId(), kCorrectionPort));
    EXPECT_TRUE(keepsHolding([&] { return !!screen.processWindowNow(pc2->processId(), kTelop).isEmpty(); }, 2000))
        << "a stranger's correction showed a notice";

    // PC 1 presses "訂正（送信）" (its boxes hold "入力部" and "にゅうりょくぶ").
    screen.activate(correction);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == correction; })) << screen.describeStacking();
    const QRect c = screen.clientArea(correction);
    screen.click(c.left() + 256 + 43, c.top() + 4 + 24);
    const QString strip = screen.windowOfProcess(pc2->processId(), kTelop);
    ASSERT_FALSE(strip.isEmpty()) << "PC 2 showed no notice " << pc2->readAll().toStdString();
    const QRect area = screen.clientArea(strip);
    // A strip over the top edge of PC 2's main window, its text coming in.
    const QRect main2 = screen.clientArea(screen.windowOfProcess(pc2->processId(), QStringLiteral("mirelo-belan\\(ctrl")));
    // (at the left of the frame, which the window manager draws 1 px wide)
    EXPECT_LE(std::abs(area.left() - main2.left()), 2) << area.left() << " / " << main2.left();
    EXPECT_EQ(area.width(), main2.width());
    EXPECT_LT(area.top(), main2.top());
    QImage shown;
    EXPECT_TRUE(waitUntil([&] { return XScreen::inkIn(shown = screen.grab(), area) > 2500; }))
        << "the notice strip shows no text";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        shown.save(QString::fromUtf8(dir) + QStringLiteral("/input-correction-telop.png"));

    stop(pc1);
    stop(pc2);
}

} // namespace
} // namespace mirelo::testing
