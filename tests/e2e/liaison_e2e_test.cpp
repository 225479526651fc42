// The input edition's liaison window and eight-person monitor on a real X
// screen with a window manager (openbox), the program in a host of the test
// LAN and scripted members in the others. A member's liaison message shows
// in the history and flashes both panes; at SIGTERM the history is saved
// into the program folder under its date-and-time name. Two members typing
// stand in the monitor in the order they began.
#include "host_tap.h"
#include "belan_on_screen.h"
#include "lan_host.h"
#include "scripted_partner.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

std::string unavailableReason() { return lanAndScreenUnavailableReason({"xwininfo"}); }

std::string readFileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using Program = BelanOnScreen;

// Pixels near pure red (the flash colour) inside an area.
int redIn(const QImage& picture, const QRect& area)
{
    int red = 0;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60)
                ++red;
        }
    return red;
}

void savePicture(const QImage& picture, const QRect& area, const char* name)
{
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        picture.copy(area.adjusted(-1, -20, 1, 1).intersected(picture.rect()))
            .save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name));
}

TEST(LiaisonEndToEnd, AMembersMessageShowsAndFlashesAndIsSavedAtSigterm)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    Program program(2);
    // The window shown at the screen's right, larger than its first size;
    // saved at exit, without the time in front of its lines.
    ASSERT_TRUE(program.start("857:true:連絡窓の「Mirelo終了時に自動保存する」のチェック\r\n"
                              "152:on:連絡窓表示\r\n"
                              "156:300:連絡窓の高さ\r\n"
                              "157:400:連絡窓の幅\r\n"
                              "158:0:連絡窓の縦位置\r\n"
                              "159:700:連絡窓の横位置\r\n"))
        << program.output();
    const XScreen& screen = program.screen;
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("^連絡"))) << "the liaison window never showed";
    const QString liaison = screen.windowNamed(QStringLiteral("^連絡"));
    const QRect area = screen.clientArea(liaison);
    ASSERT_GT(area.width(), 100);
    EXPECT_EQ(redIn(screen.grab(), area), 0) << "no flash before a message";
    // The history between the options' first row (33 and a splitter) and
    // the input panel (38 and a splitter).
    const QRect history = area.adjusted(4, 36 + 4, -20, -(38 + 3 + 4));
    EXPECT_EQ(XScreen::inkIn(screen.grab(), history), 0) << "an empty history";

    const int sender = udpSocketIn(program.lan.namespacePath(2), 0);
    ASSERT_GE(sender, 0);
    const std::string message = "\x41\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd"; // Aこんにちは
    ASSERT_EQ(message, text::sj("Aこんにちは"));
    sendTo(sender, addressOf(program.lan.address(1), 6727), message);
    QImage flashed;
    ASSERT_TRUE(waitUntil(
        [&] {
            flashed = screen.grab();
            return redIn(flashed, area) > area.width() * area.height() / 16;
        },
        kPatientMs, 100))
        << "the panes never flashed";
    savePicture(flashed, area, "liaison-flash.png");
    // The flash ends two seconds later: the history shows the line in ink
    // on the normal background.
    ASSERT_TRUE(waitUntil([&] { return redIn(screen.grab(), area) == 0; }, kPatientMs, 200)) << "the flash never ended";
    EXPECT_GT(XScreen::inkIn(screen.grab(), history), 20) << "the history shows the message";
    ::close(sender);

    program.stop();
    std::vector<std::filesystem::path> saved;
    for (const auto& e : std::filesystem::directory_iterator(program.folder.path().toStdString()))
        if (e.path().filename().string().ends_with("連絡文.txt"))
            saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u) << "one liaison log in the program folder";
    const std::string name = saved[0].filename().string();
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_EQ(readFileBytes(saved[0]), message + "\r\n");
}

// Two members (found by their member searches, slots 1 and 2) send their
// unfinished input to the member monitor port: the member of slot 2 first
// with a long text, then the member of slot 1 with a short one. Under the
// automatic order slot 2's row stands at the top, slot 1's below it.
TEST(LiaisonEndToEnd, TwoMembersTypingStandInTheMonitorInTheOrderTheyBegan)
{
    if (const std::string why = unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    Program program(3);
    ASSERT_TRUE(program.start("119:12:８人モニターのフォントサイズ\r\n"
                              "121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）\r\n"
                              "800:true:８人モニターの自動的に上から入力するのチェックあり\r\n"
                              "122:400:８人モニターの高さ\r\n"
                              "123:560:８人モニターの幅\r\n"
                              "124:0:８人モニターの縦位置\r\n"
                              "125:700:８人モニターの横位置\r\n"))
        << program.output();
    const XScreen& screen = program.screen;
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("８人モニター"))) << "the monitor never showed";
    const QString monitor = screen.windowNamed(QStringLiteral("８人モニター"));
    const std::string belan = program.lan.address(1), two = program.lan.address(2), three = program.lan.address(3);
    ScriptedPartner slot1(program.lan.namespacePath(2)), slot2(program.lan.namespacePath(3));
    ASSERT_TRUE(slot1.ok() && slot2.ok());
    ASSERT_TRUE(slot1.becomePartner(two, belan, kPatientMs)) << "host 2 never became a member";
    ASSERT_TRUE(slot2.becomePartner(three, belan, kPatientMs)) << "host 3 never became a member";

    const QRect area = screen.clientArea(monitor);
    // 12 points, one line a row: rows 26 high, 30 apart; the text column
    // right of the buttons (40), the names (64) and two splitters.
    constexpr int kPitch = 30, kTextLeft = 110;
    const auto inkOfRow = [&](const QImage& picture, int place) {
        return XScreen::inkIn(picture, QRect(area.left() + kTextLeft + 4, area.top() + place * kPitch + 4,
                                             area.width() - kTextLeft - 8, kPitch - 12));
    };
    slot2.sendTo(belan, 6721, three + "," + text::sj("長い入力の途中です。まだ続きます。"));
    ASSERT_TRUE(waitUntil([&] { return inkOfRow(screen.grab(), 0) > 100; }, kPatientMs, 200))
        << "the first typist's row never reached the top";
    const int longInk = inkOfRow(screen.grab(), 0);
    slot1.sendTo(belan, 6721, two + "," + text::sj("短い"));
    QImage picture;
    ASSERT_TRUE(waitUntil(
        [&] {
            picture = screen.grab();
            return inkOfRow(picture, 1) > 20;
        },
        kPatientMs, 200))
        << "the second typist's row never stood second";
    EXPECT_GT(inkOfRow(picture, 0), inkOfRow(picture, 1)) << "the long text (slot 2) on top";
    EXPECT_GE(inkOfRow(picture, 0), longInk * 9 / 10);
    EXPECT_EQ(inkOfRow(picture, 2), 0) << "the idle rows below are empty";
    savePicture(picture, area, "eight-person-monitor-order.png");
    program.stop();
}

} // namespace
} // namespace mirelo::testing
