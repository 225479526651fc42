// A partner's script of fifteen settings batches to a real input edition
// on an X screen with a window manager (openbox): window sizes and places
// far out of bounds, row counts, partner messages (603), escapes and lines
// longer than a datagram, with "指定IPのみ探す" (194) ticked, ticked again
// while it is ticked, unticked and ticked once more.
//
// What the PC's user must find: no box at all, whatever the partner sends
// (a PC driven by a partner may have nobody at its keyboard, and a box
// would hold every later batch behind it); instead each notice and each
// message on the explanation page, once per cause and in order, never
// again for a box found ticked. The program reads its network all along
// and its memory stays within bounds. Each batch ends with 607, whose
// reply comes once every line before it is applied.
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// What the program may keep of the script: its windows at their bounds,
// the rows, the page's lines.
constexpr long kMemoryBoundKb = 50 * 1024;

// The beginnings of the notices of "指定IPのみ探す" and of "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを
// 探す", which it ticks.
const std::string kSingleAddresses = "チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。";
const std::string kRemoteNetworks = "チェックを入れるとＶＰＮルーターなどを使って遠隔地から入力ができます。";

struct Batch {
    std::vector<std::string> lines; // UTF-8
    std::vector<std::string> told;  // the beginnings of the notices it leaves on the page
};

const std::string kOversize(1500, 'x'); // longer than a datagram the port takes

const std::vector<Batch> kScript = {
    // Ticked: its notice, then that of "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す", which it ticks.
    {{"194:on:x"}, {kSingleAddresses, kRemoteNetworks}},
    {{"000:100000:x", "001:100000:x"}, {}},
    {{"172:100000:x", "173:100000:x", "278:100000:x"}, {}},
    {{"603:お知らせです。:x"}, {"お知らせです。"}},
    {{"039:$改行$\\:x", "004:" + kOversize + ":x"}, {}},
    {{"121:８人モニター表示:x", "122:100000:x", "123:100000:x"}, {}},
    // Ticked already: nothing to tell.
    {{"525:100000:x", "526:100000:x", "194:on:x"}, {}},
    {{"603:$改行$二行目です。:x", "000:640:x", "001:480:x"}, {"$改行$二行目です。"}},
    {{"000:99999999:x", "600:true:x"}, {}},
    {{"172:0:x", "173:-1:x", "278:256:x"}, {}},
    {{"194:off:x", "003:-5:x", "002:-5:x"}, {}},
    // Ticked again: its notice once more; the other box stays ticked.
    {{"194:on:x", "000:100000:x", "001:100000:x"}, {kSingleAddresses}},
    {{"603:三通目です。:x", "122:100000:x", "123:100000:x"}, {"三通目です。"}},
    {{"194:on:x", "525:100000:x", "526:100000:x", "603:最後です。:x"}, {"最後です。"}},
    {{"039:" + kOversize + ":x", "603:$改行$:x", "172:100000:x"}, {"$改行$"}},
};

// The program's message boxes carry its name alone; its main window more.
const QString kBox = QStringLiteral("^mirelo-belan$");

constexpr int kToExplanation = 8; // "説明" eight pages on from "表示・入力"

// The explanation page's "保存" (Button11) in the strip above the page,
// below the tabs: the middle of its caption's ink. The window's width
// changes with the script, so its place is looked for on the screen.
QPoint saveButton(const QImage& shot, const QRect& client)
{
    constexpr int kStripMiddle = 24 + 12;
    long sum = 0, count = 0;
    for (int y = client.top() + kStripMiddle - 6; y <= client.top() + kStripMiddle + 6; ++y)
        for (int x = std::max(0, client.left()); x < std::min(shot.width(), client.left() + client.width()); ++x)
            if (y >= 0 && y < shot.height() && qGray(shot.pixel(x, y)) < 100) {
                sum += x;
                ++count;
            }
    if (count == 0)
        return {-1, -1};
    return {static_cast<int>(sum / count), client.top() + kStripMiddle};
}

// The page's lines that tell what a peer's change would have shown in a
// box, in their order, without stamp and tag (UTF-8).
std::vector<std::string> peerNotices(const std::string& pageCp932)
{
    const std::string tag = "遠隔操作の通知：";
    std::vector<std::string> out;
    const std::string page = text::toUtf8(pageCp932);
    std::size_t from = 0;
    while (from < page.size()) {
        std::size_t end = page.find('\n', from);
        if (end == std::string::npos)
            end = page.size();
        std::string line = page.substr(from, end - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const std::size_t at = line.find(tag); at != std::string::npos)
            out.push_back(line.substr(at + tag.size()));
        from = end + 1;
    }
    return out;
}

TEST(PartnerScriptEndToEnd, NoBoxOpensEachNoticeIsOnThePageOncePerCauseAndTheMemoryStaysBoundedThroughFifteenBatches)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen;
    ASSERT_TRUE(screen.ok());
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir saved;
    ASSERT_TRUE(saved.isValid());
    const std::string a = lan.address(1), b = lan.address(2);
    QProcess* program = lan.start(1, TestLan::binary("mirelo-belan"), screen.programEnvironment());
    const QString main = screen.inputEditionPastStartup();
    ASSERT_FALSE(main.isEmpty()) << program->readAll().toStdString();
    const qint64 pid = program->processId();
    ScriptedPartner partner(lan.namespacePath(2));
    ASSERT_TRUE(partner.ok());
    ASSERT_TRUE(partner.becomePartner(b, a, kPatientMs));
    const long memoryBefore = residentKb(pid);

    // A box that shows all the same is a fault; Enter closes it so that
    // the script goes on.
    int boxes = 0;
    auto noBox = [&] {
        const QString box = screen.windowNamed(kBox);
        if (box.isEmpty())
            return true;
        ++boxes;
        screen.activate(box);
        screen.key(QStringLiteral("Return"));
        waitUntil([&] { return screen.windowNamed(kBox) != box; });
        return false;
    };

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < kScript.size(); ++i) {
        const Batch& batch = kScript[i];
        std::vector<std::string> lines;
        for (const std::string& l : batch.lines)
            lines.push_back(text::sj(l));
        lines.push_back("607:true:x");
        ASSERT_TRUE(partner.sendBatch(pid, a, lines)) << "batch " << i + 1 << ": the program stopped reading";
        const int boxesBefore = boxes;
        bool replied = false;
        EXPECT_TRUE(waitUntil(
            [&] {
                noBox();
                replied = replied || partner.receive(partner.monitor(), "$end$", 200);
                return replied;
            },
            2 * kPatientMs, 50))
            << "batch " << i + 1 << ": no reply to 607";
        EXPECT_EQ(boxes, boxesBefore) << "batch " << i + 1 << " opened a box";
        expected.insert(expected.end(), batch.told.begin(), batch.told.end());
    }
    EXPECT_TRUE(keepsHolding(noBox, 1500)) << "a box opened after the script";
    EXPECT_EQ(boxes, 0);

    const long memoryAfter = residentKb(pid);
    std::printf("VmRSS %ld kB before the script, %ld kB after it\n", memoryBefore, memoryAfter);
    EXPECT_LT(memoryAfter - memoryBefore, kMemoryBoundKb);
    // Still a partner that answers: a last batch is applied and replied to.
    // It hides the eight-person monitor, which the script made as large as
    // the screen, over the main window.
    ASSERT_TRUE(partner.sendBatch(pid, a, {text::sj("121:８人モニター非表示:x"), "607:true:x"}));
    EXPECT_TRUE(partner.receive(partner.monitor(), "$end$", kPatientMs));

    // The explanation page, saved by its own button as the user saves it.
    screen.activate(main);
    ASSERT_TRUE(screen.turnPages(kToExplanation));
    const QRect in = screen.clientArea(main);
    const QPoint save = saveButton(screen.settled(), in);
    ASSERT_GE(save.x(), 0) << "no save button above the page";
    screen.click(save.x(), save.y());
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() != main; })) << "no save dialog";
    const std::filesystem::path file = std::filesystem::path(saved.path().toStdString()) / "page.txt";
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                           QString::fromStdString(file.string())});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(file) && !fileBytes(file).empty(); }))
        << "the page was not saved";
    const std::vector<std::string> told = peerNotices(fileBytes(file));
    std::string seen;
    for (const std::string& t : told)
        seen += t.substr(0, 120) + "\n";
    ASSERT_EQ(told.size(), expected.size()) << seen;
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i].substr(0, expected[i].size()), expected[i]) << "notice " << i + 1 << " of\n" << seen;

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
