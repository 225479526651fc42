// A partner's script of fifteen settings batches to a real input edition
// on an X screen with a window manager (openbox): window sizes and places
// far out of bounds, row counts, partner messages (603), escapes and lines
// longer than a datagram, with "指定IPのみ探す" (194) ticked, ticked again
// while it is ticked, unticked and ticked once more. Every message box the
// program opens is answered as a user answers it, with Enter, and is told
// apart from the others by its picture.
//
// What a user must see: each box once per cause, the notice of
// "指定IPのみ探す" once each time the box becomes ticked, never again on
// an OK; the program reads its network all along and its memory stays
// within bounds. Each batch ends with 607, whose reply comes once every
// line before it is applied and every box of the batch is answered.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// What the program may keep of the script: its windows at their bounds,
// the rows, the boxes.
constexpr long kMemoryBoundKb = 50 * 1024;

struct Batch {
    std::vector<std::string> lines; // UTF-8
    int boxes;                      // message boxes it opens
    int notices;                    // of them, the notice of "指定IPのみ探す"
};

const std::string kOversize(1500, 'x'); // longer than a datagram the port takes

const std::vector<Batch> kScript = {
    // Ticked: its notice, then that of "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す", which it ticks.
    {{"194:on:x"}, 2, 1},
    {{"000:100000:x", "001:100000:x"}, 0, 0},
    {{"172:100000:x", "173:100000:x", "278:100000:x"}, 0, 0},
    {{"603:お知らせです。:x"}, 1, 0},
    {{"039:$改行$\\:x", "004:" + kOversize + ":x"}, 0, 0},
    {{"121:８人モニター表示:x", "122:100000:x", "123:100000:x"}, 0, 0},
    // Ticked already: nothing to tell.
    {{"525:100000:x", "526:100000:x", "194:on:x"}, 0, 0},
    {{"603:$改行$二行目です。:x", "000:640:x", "001:480:x"}, 1, 0},
    {{"000:99999999:x", "600:true:x"}, 0, 0},
    {{"172:0:x", "173:-1:x", "278:256:x"}, 0, 0},
    {{"194:off:x", "003:-5:x", "002:-5:x"}, 0, 0},
    // Ticked again: its notice once more; the other box stays ticked.
    {{"194:on:x", "000:100000:x", "001:100000:x"}, 1, 1},
    {{"603:三通目です。:x", "122:100000:x", "123:100000:x"}, 1, 0},
    {{"194:on:x", "525:100000:x", "526:100000:x", "603:最後です。:x"}, 1, 0},
    {{"039:" + kOversize + ":x", "603:$改行$:x", "172:100000:x"}, 1, 0},
};

// The program's message boxes carry its name alone; its main window more.
const QString kBox = QStringLiteral("^mirelo-belan$");

// Two pictures of boxes show the same text.
bool samePicture(const QImage& a, const QImage& b)
{
    const int differing = XScreen::differingPixels(a, b);
    return differing >= 0 && differing < 20;
}

TEST(PartnerScriptEndToEnd, EachBoxShowsOncePerCauseAndTheMemoryStaysBoundedThroughFifteenBatches)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1), b = lan.address(2);
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    ASSERT_FALSE(screen.inputEditionPastStartup().isEmpty()) << program->readAll().toStdString();
    const qint64 pid = program->processId();
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));
    const long memoryBefore = residentKb(pid);

    // The box in front: its picture, then Enter on it, until it is gone.
    auto answerBox = [&](const QString& box) {
        QRect area;
        waitUntil([&] { return !(area = screen.clientArea(box)).isEmpty(); });
        const QImage picture = screen.settled().copy(area);
        screen.activate(box);
        screen.key(QStringLiteral("Return"));
        EXPECT_TRUE(waitUntil([&] { return screen.windowNamed(kBox) != box; })) << "Enter left the box open";
        return picture;
    };

    QImage notice;
    int boxes = 0;
    for (std::size_t i = 0; i < kScript.size(); ++i) {
        const Batch& batch = kScript[i];
        std::vector<std::string> lines;
        for (const std::string& l : batch.lines)
            lines.push_back(text::sj(l));
        lines.push_back("607:true:x");
        ASSERT_TRUE(partner.sendBatch(pid, a, lines)) << "batch " << i + 1 << ": the program stopped reading";
        std::vector<QImage> shown;
        bool replied = false;
        EXPECT_TRUE(waitUntil(
            [&] {
                if (const QString box = screen.windowNamed(kBox); !box.isEmpty()) {
                    shown.push_back(answerBox(box));
                    return false;
                }
                replied = replied || partner.receive(partner.monitor(), "$end$", 200);
                return replied && screen.windowNamed(kBox).isEmpty();
            },
            2 * kPatientMs, 50))
            << "batch " << i + 1 << ": no reply to 607, or a box that stays";
        if (i == 0 && !shown.empty())
            notice = shown.front();
        int notices = 0;
        for (const QImage& picture : shown)
            notices += samePicture(picture, notice);
        EXPECT_EQ(static_cast<int>(shown.size()), batch.boxes) << "batch " << i + 1;
        EXPECT_EQ(notices, batch.notices) << "batch " << i + 1;
        boxes += static_cast<int>(shown.size());
    }

    const long memoryAfter = residentKb(pid);
    std::printf("%d boxes; VmRSS %ld kB before the script, %ld kB after it\n", boxes, memoryBefore, memoryAfter);
    EXPECT_LT(memoryAfter - memoryBefore, kMemoryBoundKb);
    // Still a partner that answers: a last batch is applied and replied to.
    ASSERT_TRUE(partner.sendBatch(pid, a, {"607:true:x"}));
    EXPECT_TRUE(partner.receive(partner.monitor(), "$end$", kPatientMs));

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
