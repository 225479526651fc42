// The window modes on a real X screen with a window manager: a display in
// display-only use goes frameless with F1 over its background picture and
// gets its frame back with F1; a drag on the bare screen with "左クリック移動"
// creeps the window; the handwriting pad's fixed cut sheet pressed at the
// screen's right edge puts the pointer back on the sheet's corner; the
// second-monitor window stands where the settings put it, at the primary
// screen's width.
//
// The program runs on host 1 of a test LAN; host 2 (this test) sends it
// caption lines. Where a control lies in the window is read from a twin of
// the main window made in this process (same controls, fonts and style).
#include "host_tap.h"
#include "lan_host.h"
#include "x_screen.h"

#include "../display-edition/station.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace mirelo::testing {
namespace {

constexpr const char* kProgram = "mirelo-arvo-scoreboard";
constexpr int kTextPort = 6711;
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The first visible window whose title contains the text.
QString windowNamed(const XScreen& screen, const QString& title)
{
    const QStringList ids = screen.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                   QStringLiteral("--name"), title})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return ids.isEmpty() ? QString() : ids.first().trimmed();
}

// The client area of a window on the screen.
std::optional<Geometry> geometryOf(const XScreen& screen, const QString& id)
{
    const QString out = screen.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto field = [&](const char* name) -> std::optional<int> {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QString::fromUtf8(name)));
        const QRegularExpressionMatch m = re.match(out);
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toInt();
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"), w = field("Width"),
               h = field("Height");
    if (!x || !y || !w || !h)
        return std::nullopt;
    return Geometry{*x, *y, *w, *h};
}

// The window manager's frame around a window: left, right, top, bottom.
QString frameExtents(const XScreen& screen, const QString& id)
{
    const QString out = screen.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const int eq = out.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : out.mid(eq + 1).trimmed();
}

QPoint pointer(const XScreen& screen)
{
    const QString out = screen.run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("X=(-?\\d+)")).match(out);
    const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Y=(-?\\d+)")).match(out);
    return QPoint(x.captured(1).toInt(), y.captured(1).toInt());
}

void xdo(const XScreen& screen, const QStringList& args)
{
    screen.run(QStringLiteral("xdotool"), args);
}

// The pointer to p, once the server has it there.
void moveTo(const XScreen& screen, QPoint p)
{
    xdo(screen, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
}

QRect rectOf(const Geometry& g) { return QRect(g.x, g.y, g.width, g.height); }

// A click at p, and the wait until area of the screen shows its effect (more
// than pixels pixels changed) and holds still again; whether it did.
bool clickAndSee(const XScreen& screen, QPoint p, const QRect& area, int pixels)
{
    const QImage before = screen.settled();
    moveTo(screen, p);
    xdo(screen, {QStringLiteral("click"), QStringLiteral("1")});
    return !screen.waitForChange(before, area, pixels).isNull();
}

// The small square of a check box's box around p.
QRect boxAround(QPoint p) { return QRect(p.x() - 8, p.y() - 8, 17, 17); }

// Pixels of the picture's two colours in a part of the screen.
int pictureColourIn(const QImage& shot, const Geometry& g, QRgb colour)
{
    int n = 0;
    for (int y = g.y; y < g.y + g.height && y < shot.height(); ++y)
        for (int x = g.x; x < g.x + g.width && x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) < 24 && std::abs(qGreen(p) - qGreen(colour)) < 24 &&
                 std::abs(qBlue(p) - qBlue(colour)) < 24;
        }
    return n;
}

// Where the main window's controls stand in its client area, read from a
// twin made here on a simulated LAN.
struct ControlPlaces {
    QPoint tabDisplay2, tabCaption, leftClickMove;
};

ControlPlaces placesOfTheMainWindow()
{
    Lan lan;
    Station twin(lan, "twin", {"192.168.1.10/24"});
    EXPECT_TRUE(twin.start(lan.clock));
    lan.clock.advance(5000);
    QApplication::processEvents();
    display::Tvesk2e& w = twin.w();
    auto* tabs = static_cast<QTabWidget*>(w.PageControl1->widget());
    const auto tabCentre = [&](display::Tvesk2e& m, ui::TabSheet* page) {
        const int i = tabs->indexOf(page->widget());
        return tabs->tabBar()->mapTo(m.widget(), tabs->tabBar()->tabRect(i).center());
    };
    ControlPlaces p;
    p.tabDisplay2 = tabCentre(w, w.TabDisplay2);
    p.tabCaption = tabCentre(w, w.TabSheet1);
    w.PageControl1->setActivePage(w.TabDisplay2);
    QApplication::processEvents();
    // The box of a check box is at its left, half way down.
    p.leftClickMove = w.CheckBox17->widget()->mapTo(w.widget(), QPoint(7, w.CheckBox17->Height() / 2));
    return p;
}

// A picture of broad stripes, two colours, to be recognised on the screen.
constexpr QRgb kStripeA = qRgb(40, 90, 200), kStripeB = qRgb(250, 200, 40);

void writeBackground(const QString& file)
{
    QImage img(320, 240, QImage::Format_RGB32);
    QPainter p(&img);
    for (int i = 0; i < 8; ++i)
        p.fillRect(i * 40, 0, 40, 240, QColor((i % 2) ? kStripeB : kStripeA));
    p.end();
    ASSERT_TRUE(img.save(file, "BMP"));
}

TEST(EndToEnd, FramelessScreenWithItsBackgroundNudgePointerWarpAndTheSecondMonitorsPlace)
{
    if (const std::string why = lanAndScreenUnavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v xprop >/dev/null && command -v xwininfo >/dev/null")}) != 0)
        GTEST_SKIP() << "xprop or xwininfo is not installed (Debian: x11-utils)";
    const ControlPlaces places = placesOfTheMainWindow();

    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string a = lan.address(1);

    // The program in a folder of its own with its background picture and a
    // start-up file: display only, no messages, the picture as background 1
    // and shown, white lines with their edge, the pad shown aside with a
    // fixed cut sheet, and the second-monitor window at the primary screen's
    // right edge.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeBackground(folder.filePath(QStringLiteral("背景.bmp")));
    {
        std::ofstream out(folder.filePath(QStringLiteral("自動読込表示設定.dp9")).toStdString(), std::ios::binary);
        out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n"
                        "803:false:メッセージを抑制\r\n"
                        "011:0:入力・モニター部のせっと・何人入力？\r\n"
                        "602:背景.bmp:背景１\r\n"
                        "605:true:背景表示\r\n"
                        "008:16777215:表示部のフォントの色\r\n274:true:縁取り表示する\r\n"
                        "462:300:手書きの高さ\r\n463:300:手書きの幅\r\n464:600:手書きの縦位置\r\n465:760:手書きの横位置\r\n"
                        "470:true:カットシートを固定の大きさ\r\n"
                        "467:true:手書きの表示\r\n"
                        "457:300:２ndの高さ\r\n458:400:２ndの幅\r\n459:100:２ndの縦位置\r\n")
            << text::sj("460:") << kScreenWidth << text::sj(":２ndの横位置\r\n461:true:２ndの表示\r\n");
    }

    const QProcessEnvironment x = screen.programEnvironment();
    QProcess* p = lan.start(1, TestLan::binary(kProgram), TestLan::inFolder(folder.path(), x));
    ASSERT_TRUE(lan.waitForOutput(1, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":6711")}))
        << p->readAll().toStdString();
    ASSERT_TRUE(screen.waitPastStartup()) << p->readAll().toStdString();
    const QString main = windowNamed(screen, QStringLiteral("Ｍｉｒｅｌｏ"));
    ASSERT_FALSE(main.isEmpty());

    // The second-monitor window where the settings put it: at the primary
    // screen's width, where a second monitor would be. This X screen has one
    // monitor, and the program keeps a window placed beyond the desktop on
    // it: the window stands at the screen's right edge.
    ASSERT_TRUE(screen.waitForWindow(QStringLiteral("モニター用表示")));
    const QString secondId = windowNamed(screen, QStringLiteral("モニター用表示"));
    const std::optional<Geometry> second = geometryOf(screen, secondId);
    ASSERT_TRUE(second);
    EXPECT_GT(second->x + second->width, kScreenWidth - 20) << "at the right edge";
    EXPECT_LE(second->x + second->width, kScreenWidth + 20) << "on the screen";
    EXPECT_EQ(second->width, 400);
    EXPECT_EQ(second->height, 300);

    // Framed: the window manager's frame, the pages, no picture.
    const QString framedExtents = frameExtents(screen, main);
    ASSERT_FALSE(framedExtents.isEmpty());
    EXPECT_NE(framedExtents, QStringLiteral("0, 0, 0, 0"));
    const std::optional<Geometry> framed = geometryOf(screen, main);
    ASSERT_TRUE(framed);

    // The lines, until they stand on the caption screen.
    const QImage empty = screen.settled();
    const int peer = udpSocketIn(lan.namespacePath(2), 0);
    ASSERT_GE(peer, 0) << "no socket in host 2";
    for (const char* line : {"背景の上の字幕", "枠なし表示", "Ｆ１で戻る"})
        sendTo(peer, addressOf(a, kTextPort), text::sj(line));
    ASSERT_FALSE(screen.waitForChange(empty, rectOf(*framed), 500).isNull()) << "the lines do not show";
    EXPECT_LT(pictureColourIn(screen.grab(), *framed, kStripeB), 1000) << "the framed screen shows no picture";

    // "左クリック移動" on the page "表示２", then back to the caption page,
    // which gives the key box the keys again.
    const QPoint origin(framed->x, framed->y);
    ASSERT_TRUE(clickAndSee(screen, origin + places.tabDisplay2, rectOf(*framed), 500)) << "the page did not change";
    ASSERT_TRUE(clickAndSee(screen, origin + places.leftClickMove, boxAround(origin + places.leftClickMove), 3))
        << "the check box was not checked";
    ASSERT_TRUE(clickAndSee(screen, origin + places.tabCaption, rectOf(*framed), 500)) << "the page did not change";

    // F1: no frame, and the bare screen shows the picture behind the lines.
    screen.key(QStringLiteral("F1"));
    QString bare;
    std::optional<Geometry> frameless;
    waitUntil(
        [&] {
            bare = windowNamed(screen, QStringLiteral("Ｍｉｒｅｌｏ"));
            if (bare.isEmpty() || frameExtents(screen, bare) != QStringLiteral("0, 0, 0, 0"))
                return false;
            frameless = geometryOf(screen, bare);
            return frameless && pictureColourIn(screen.grab(), *frameless, kStripeA) > 50000;
        },
        kPatientMs, 200);
    ASSERT_FALSE(bare.isEmpty());
    EXPECT_EQ(frameExtents(screen, bare), QStringLiteral("0, 0, 0, 0"));
    frameless = geometryOf(screen, bare);
    ASSERT_TRUE(frameless);
    const QImage shot = screen.settled();
    EXPECT_GT(pictureColourIn(shot, *frameless, kStripeA), 50000) << "the picture is stretched over the screen";
    EXPECT_GT(pictureColourIn(shot, *frameless, kStripeB), 50000);
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        shot.copy(frameless->x, frameless->y, frameless->width, frameless->height)
            .save(QString::fromUtf8(dir) + QStringLiteral("/frameless-background.png"));

    // A drag with the left button creeps the window right and down. Each
    // move waits until the window has crept (or a generous while): moves
    // that queue up in the program are taken as one.
    const QPoint grip(frameless->x + 100, frameless->y + 100);
    moveTo(screen, grip);
    xdo(screen, {QStringLiteral("mousedown"), QStringLiteral("1")});
    std::optional<Geometry> last = frameless;
    for (int i = 1; i <= 5; ++i) {
        moveTo(screen, QPoint(grip.x() + i, grip.y() + i));
        waitUntil(
            [&] {
                const std::optional<Geometry> now = geometryOf(screen, bare);
                if (!now || (now->x == last->x && now->y == last->y))
                    return false;
                last = now;
                return true;
            },
            10000, 50);
    }
    xdo(screen, {QStringLiteral("mouseup"), QStringLiteral("1")});
    const std::optional<Geometry> nudged = geometryOf(screen, bare);
    ASSERT_TRUE(nudged);
    EXPECT_GE(nudged->x - frameless->x, 4) << "the window did not creep right";
    EXPECT_GE(nudged->y - frameless->y, 4) << "the window did not creep down";
    EXPECT_EQ((nudged->x - frameless->x) % 2, 0);

    // The pad on the bare screen: a press 10 pixels from its right edge
    // puts the fixed sheet (as wide as the pad's top panel, which spans the
    // pad) against the edge and the pointer on the sheet's corner.
    const QString padId = windowNamed(screen, QStringLiteral("手書き"));
    ASSERT_FALSE(padId.isEmpty());
    const std::optional<Geometry> pad = geometryOf(screen, padId);
    ASSERT_TRUE(pad);
    const QPoint padBox(pad->x + 8 + 7, pad->y + 30 + 10); // "メインウィンドの「枠なし」画面に表示する。"
    ASSERT_TRUE(clickAndSee(screen, padBox, boxAround(padBox), 3)) << "the pad's check box was not checked";
    const QPoint press(nudged->x + nudged->width - 10, nudged->y + 50);
    ASSERT_LT(pad->width, nudged->width) << "the sheet would be as wide as the screen";
    const QPoint corner(nudged->x + nudged->width - pad->width, nudged->y + 50);
    moveTo(screen, press);
    xdo(screen, {QStringLiteral("mousedown"), QStringLiteral("1")});
    waitUntil([&] { return pointer(screen) == corner; }, kPatientMs, 50);
    EXPECT_EQ(pointer(screen), corner);
    xdo(screen, {QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(clickAndSee(screen, padBox, boxAround(padBox), 3)) << "the pad's check box was not unchecked";

    // F1 again: the frame and the pages come back.
    xdo(screen, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), bare});
    screen.key(QStringLiteral("F1"));
    QString back;
    std::optional<Geometry> reframed;
    waitUntil(
        [&] {
            back = windowNamed(screen, QStringLiteral("Ｍｉｒｅｌｏ"));
            if (back.isEmpty() || frameExtents(screen, back) == QStringLiteral("0, 0, 0, 0"))
                return false;
            reframed = geometryOf(screen, back);
            return reframed && pictureColourIn(screen.grab(), *reframed, kStripeB) < 1000;
        },
        kPatientMs, 200);
    ASSERT_FALSE(back.isEmpty());
    EXPECT_NE(frameExtents(screen, back), QStringLiteral("0, 0, 0, 0"));
    reframed = geometryOf(screen, back);
    ASSERT_TRUE(reframed);
    EXPECT_LT(pictureColourIn(screen.settled(), *reframed, kStripeB), 1000) << "the pages hide the bare screen";
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        screen.grab().save(QString::fromUtf8(dir) + QStringLiteral("/framed-again.png"));

    ::close(peer);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kPatientMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}

} // namespace
} // namespace mirelo::testing
