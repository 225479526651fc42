// A real mirelo-arvo in a host of the test LAN. On the second channel its
// correction and pen ports have moved (6839, 6837); on the first, with its
// correction switch on (key 818), a scripted member's caption line and then
// its correction reach it, and the correction's telop maps on a real X
// screen; a correction from a host that is no member maps nothing.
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
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

// The pattern by which the two screen tests look for the telop's window, first to see that it is
// absent and later that it has come.
const QString kTelopTitle = QStringLiteral("ctrl.o");

// Puts the startup settings file into a program folder. It has to run before the program is
// started there, and the stream closes on return, so the file is complete by then. The lines must
// already be CP932 and end in \r\n; plain ASCII such as "801:1:ch\r\n" has the same bytes in CP932
// and needs no conversion.
void writeStartupFile(const QTemporaryDir& folder, const std::string& cp932Lines)
{
    // The file name goes to the file system as UTF-8, while the contents stay CP932. Binary mode
    // leaves the bytes as given.
    std::ofstream out(fs::path(folder.path().toStdString()) / text::toUtf8(text::sj("自動読込表示設定.dp9")),
                      std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n") << cp932Lines;
}

// Starts the program with setting 801 at 1 and reads its UDP ports from inside its own host, first
// waiting for the new numbers and then checking that the old ones are absent.
TEST(LaterBuildEndToEnd, OnTheSecondChannelTheCorrectionAndPenPortsHaveMoved)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeStartupFile(folder, "801:1:ch\r\n");
    QProcess* p = lan.start(1, TestLan::binary("mirelo-arvo"), TestLan::inFolder(folder.path()));
    ASSERT_EQ(p->state(), QProcess::Running);
    const QStringList ss{QStringLiteral("ss"), QStringLiteral("-uln")};
    // This wait has to come before the check for the old ports: until the program has bound its
    // sockets, those would be absent too and the check would prove nothing.
    ASSERT_TRUE(lan.waitForOutput(1, ss, {QStringLiteral(":6839"), QStringLiteral(":6837")}))
        << p->readAll().toStdString();
    QString out;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uln")}, &out);
    // The space after the number ends the match, so a longer port number that begins with the same
    // digits does not count.
    EXPECT_FALSE(out.contains(QStringLiteral(":6739 "))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral(":6737 "))) << out.toStdString();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

// Sends the same correction twice, first from a host that never joined and then from a member, so
// that the sender is the only difference between no telop and a telop.
TEST(LaterBuildEndToEnd, AMembersCorrectionShowsItsTelopAndAStrangersShowsNothing)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1280, 1024, false);
    TestLan lan(3);
    QTemporaryDir folder;
    ASSERT_TRUE(screen.ok() && lan.ok() && folder.isValid());
    writeStartupFile(folder, "818:true:x\r\n");
    // The program needs both the screen's environment, to open its windows there, and the folder
    // that holds its startup file.
    QProcessEnvironment e = screen.programEnvironment();
    e.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder.path());
    QProcess* p = lan.start(1, TestLan::binary("mirelo-arvo"), e);
    ASSERT_EQ(p->state(), QProcess::Running);
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();
    const std::string at = lan.address(1);
    ScriptedPartner member(lan.namespacePath(2));
    ScriptedPartner stranger(lan.namespacePath(3));
    ASSERT_TRUE(member.ok() && stranger.ok());
    ASSERT_TRUE(member.becomePartner(lan.address(2), at, kPatientMs));

    const qint64 pid = p->processId();
    waitUntilTaken(pid, 6711);
    // The line contains 入力部, the word the corrections below name, and it is sent and waited for
    // before either of them.
    member.sendTo(at, 6711, text::sj("これは入力部です"));
    waitUntilTaken(pid, 6711);
    waitUntilTaken(pid, 6739);
    // The stranger goes first, while no telop has been shown yet; after the member's correction a
    // telop on the screen could not be told apart from one of the stranger's.
    stranger.sendTo(at, 6739, text::sj("入力部,にゅうりょくぶ,true,1,8"));
    waitUntilTaken(pid, 6739);
    // Absence has to be watched over a span: the condition must hold for the whole 1500 ms,
    // counted after the wait on the port above.
    EXPECT_TRUE(keepsHolding([&] { return !screen.hasWindow(kTelopTitle); }, 1500)) << "a stranger's telop showed";

    // The same bytes as the stranger sent, so a telop now also shows that the earlier message was
    // not ignored for its form.
    member.sendTo(at, 6739, text::sj("入力部,にゅうりょくぶ,true,1,8"));
    waitUntilTaken(pid, 6739);
    EXPECT_TRUE(screen.waitForWindow(kTelopTitle)) << "the member's correction showed no telop";

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
}


// mirelo-arvo on the dual-start channel and mirelo-belan with "Ａｒｖｏに表示"
// on one PC, under a window manager: a member's caption line reaches arvo
// through belan, and a correction typed into belan's correction window
// reaches arvo's caption screen.
TEST(LaterBuildEndToEnd, ACorrectionTypedAtTheInputEditionReachesArvoOnTheSamePc)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo", "xprop"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(1400, 1060);
    TestLan lan(2);
    QTemporaryDir arvoFolder, belanFolder;
    ASSERT_TRUE(screen.ok() && lan.ok() && arvoFolder.isValid() && belanFolder.isValid());
    // Each channel step moves a port by 100: channel 1 gives 6739 + 100 = 6839 in the first test,
    // and channel 12 gives 6739 + 1200 = 7939, the port awaited below.
    writeStartupFile(arvoFolder, text::sj("801:12:チャンネル\r\n818:true:訂正送信を送受信する\r\n"));
    QProcessEnvironment ea = screen.programEnvironment();
    ea.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), arvoFolder.path());
    QProcess* arvo = lan.start(1, TestLan::binary("mirelo-arvo"), ea);
    // Arvo must be up before belan starts, because it is belan, as the second start, that has to
    // be asked the question below.
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":7939 ")}))
        << arvo->readAll().toStdString();
    ASSERT_TRUE(screen.waitPastStartup()) << arvo->readAll().toStdString();

    // Setting 818 is on in both folders, since belan sends the correction and arvo has to take it.
    // The folders are separate because both programs read a startup file of the same name.
    writeStartupFile(belanFolder, text::sj("003:700:メインウィンドの横位置\r\n869:true:Ａｒｖｏに表示\r\n"
                                           "818:true:訂正送信を送受信する\r\n815:true:訂正送信でテロップ\r\n"
                                           "819:on:訂正送信ウィンド表示\r\n814:700:訂正送信Ｗのウィンドの横位置\r\n"
                                           "813:560:訂正送信Ｗのウィンドの縦位置\r\n"));
    QProcessEnvironment eb = screen.programEnvironment();
    eb.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), belanFolder.path());
    QProcess* belan = lan.start(1, TestLan::binary("mirelo-belan"), eb);
    ASSERT_EQ(belan->state(), QProcess::Running);
    // The second start on this PC is asked about: "いいえ", then its notice.
    const QString question = screen.windowOfProcess(belan->processId(), QStringLiteral("mirelo-belan"));
    ASSERT_FALSE(question.isEmpty()) << "the second start was not asked about";
    screen.activate(question);
    screen.key(QStringLiteral("Escape"));
    // The question and the notice match the same title, so only a different window tells that the
    // question has gone. No window at all also satisfies this, hence the fresh lookup of the
    // notice afterwards.
    ASSERT_TRUE(waitUntil([&] { return screen.windowOfProcess(belan->processId(), QStringLiteral("mirelo-belan")) != question; }))
        << "the question did not go";
    const QString notice = screen.windowOfProcess(belan->processId(), QStringLiteral("mirelo-belan"));
    screen.activate(notice);
    screen.key(QStringLiteral("Return"));
    const QString correction = screen.windowOfProcess(belan->processId(), QStringLiteral("^訂正送信"));
    ASSERT_FALSE(correction.isEmpty()) << "belan's correction window never showed " << belan->readAll().toStdString();

    // The member's line, shown by belan and copied to arvo.
    const std::string at = lan.address(1);
    ScriptedPartner member(lan.namespacePath(2));
    ASSERT_TRUE(member.ok());
    ASSERT_TRUE(member.becomePartner(lan.address(2), at, kPatientMs));
    const QString arvoMain = screen.windowOfProcess(arvo->processId(), QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(arvoMain.isEmpty());
    const QRect shown = screen.clientArea(arvoMain);
    // Leaves out the edges of arvo's window: a client area of 800 by 600 gives 792 by 500,
    // starting 30 down and ending 70 above the bottom.
    const QRect captionScreen(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 100);
    const QImage before = screen.settled();
    waitUntilTaken(belan->processId(), 6711);
    // Goes to the port belan was just seen to serve, so a change on arvo's screen means that belan
    // passed the line on.
    member.sendTo(at, 6711, "Welcome to the input part");
    const QImage withLine = screen.waitForChange(before, captionScreen, 200);
    ASSERT_FALSE(withLine.isNull()) << "the line never reached arvo's screen";

    // The correction, typed into belan's correction window and sent.
    screen.activate(correction);
    // Typed keys go to the active window, so the activation must have taken effect before the
    // first one.
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == correction; })) << screen.describeStacking();
    const QRect c = screen.clientArea(correction);
    // Clicks a field y pixels below the window's top and selects what it holds, so that the typed
    // text replaces it.
    const auto typeInto = [&](int y, const QString& text) {
        screen.click(c.left() + 48 + 100, c.top() + y);
        screen.key(QStringLiteral("ctrl+a"));
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    };
    // "input" occurs in the line sent above, and the capitals of its replacement change the pixels
    // drawn.
    typeInto(4 + 11, QStringLiteral("input"));
    typeInto(30 + 11, QStringLiteral("INPUT"));
    // Taken after the typing but before the click that sends, as the state the corrected screen is
    // compared with.
    const QImage lineShown = screen.settled();
    screen.click(c.left() + 256 + 43, c.top() + 4 + 24);
    // The correction's telop runs across arvo's screen for a while and goes:
    // the picture is taken while it runs.
    const QString telop = screen.windowOfProcess(arvo->processId(), kTelopTitle);
    ASSERT_FALSE(telop.isEmpty()) << "arvo showed no telop for the correction";
    // Its text comes in from the right: the picture is taken once it has
    // reached the strip's left half.
    const QRect whole = screen.clientArea(telop);
    const QRect strip(whole.left(), whole.top(), whole.width() / 2, whole.height());
    QImage running;
    EXPECT_TRUE(waitUntil(
        [&] {
            running = screen.grab();
            // The strip's top left pixel stands for the background. The last picture grabbed stays
            // in running and is the one saved below.
            const QRgb background = running.pixel(strip.topLeft());
            int other = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    other += running.pixel(x, y) != background;
            return other > 100;
        },
        kPatientMs, 50))
        << "the telop's text never ran across its strip";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        running.save(QString::fromUtf8(dir) + QStringLiteral("/arvo-correction.png"));
    // Compared with the picture that already holds the line, so the line's own arrival cannot pass
    // for the correction.
    const QImage corrected = screen.waitForChange(lineShown, captionScreen, 200);
    EXPECT_FALSE(corrected.isNull()) << "the correction never reached arvo's screen";

    // Belan is stopped and waited for before arvo gets its signal, and each must end with code 0.
    for (QProcess* p : {belan, arvo}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(kPatientMs));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace
} // namespace mirelo::testing
