// The slide editor on a real X screen with a window manager (openbox), in a
// host of a test LAN though it opens no socket: its preview "表示確認" loses
// its frame at (0, 0) 640 by 480 and shows the welcome page in black on
// white; the editor's frame stands at (380, 299) on the screen; Ctrl+S puts
// the other window on top; the format page's tab draws the format sample
// and a click on "赤" of the line format draws the edited page, its first
// line red, on the preview and on the editor's monitor; closing the editor
// ends the program with 0.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
const QString kPreviewTitle = QStringLiteral("^表示確認$");
const QString kEditorTitle = QStringLiteral("Mirelo_Slide_Editor15");

// Where things stand in the editor's client area (the middles): the tabs of
// its page control along the top, the format page's inner tabs below them,
// and on the inner page "３）★★★行の書式" the group "フォント色" with "赤".
constexpr QPoint kFormatTab(114, 13);
constexpr QPoint kEditTab(174, 13);
constexpr QPoint kLineFormatTab(200, 38);
constexpr QPoint kRedInk(306, 166);

// The share of an area's pixels that are white (every other pixel of every
// other row is looked at).
double whiteShare(const QImage& shot, const QRect& area)
{
    long white = 0, all = 0;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); y += 2)
        for (int x = area.left(); x <= area.right() && x < shot.width(); x += 2) {
            ++all;
            white += (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        }
    return all ? static_cast<double>(white) / static_cast<double>(all) : 0;
}

// Red pixels of the area.
int redIn(const QImage& shot, const QRect& area)
{
    int red = 0;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            red += qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return red;
}

// Pixels of the area that are neither grey nor near it: coloured ink.
int colouredIn(const QImage& shot, const QRect& area)
{
    int coloured = 0;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            coloured += hi - lo > 40;
        }
    return coloured;
}

TEST(SlideEditorEndToEnd, PreviewAndEditorStandWhereTheyShouldCtrlSSwapsThemAndAnEditShowsInThePreview)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    XScreen screen(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(screen.ok());
    TestLan lan(1);
    ASSERT_TRUE(lan.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess* program = lan.start(1, TestLan::binary("mirelo-slide-editor"),
                                  TestLan::inFolder(folder.path(), screen.programEnvironment()));
    const qint64 pid = program->processId();
    const QString preview = screen.windowOfProcess(pid, kPreviewTitle);
    ASSERT_FALSE(preview.isEmpty()) << program->readAll().toStdString();
    const QString editor = screen.windowOfProcess(pid, kEditorTitle);
    ASSERT_FALSE(editor.isEmpty()) << program->readAll().toStdString();

    // Past start-up the preview has no frame and stands at (0, 0), 640 by
    // 480.
    const QRect previewArea(0, 0, 640, 480);
    EXPECT_TRUE(waitUntil([&] {
        return screen.frameExtents(preview).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0") &&
               screen.clientArea(preview) == previewArea;
    }, kPatientMs, 200))
        << "frame: " << screen.frameExtents(preview).toStdString() << ", area: " << screen.clientArea(preview).x()
        << "," << screen.clientArea(preview).y() << " " << screen.clientArea(preview).width() << "x"
        << screen.clientArea(preview).height();
    // The welcome page: black ink on white where the editor does not cover
    // the preview (its upper part).
    const QRect uncovered(0, 0, 640, 290);
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), uncovered) > 500; }))
        << "no welcome page on the preview";
    const QImage welcome = screen.settled();
    EXPECT_GT(whiteShare(welcome, uncovered), 0.6);
    EXPECT_EQ(colouredIn(welcome, uncovered), 0) << "the welcome page has ink of another colour than black";

    // The editor's frame at (380, 299) on a screen of 1280 by 1024, its
    // title bar and its foot on the screen.
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(editor) > 0; })) << "the editor has no frame";
    const QStringList sides = screen.frameExtents(editor).split(QLatin1Char(','));
    ASSERT_EQ(sides.size(), 4);
    const QRect client = screen.clientArea(editor);
    const QRect frame(client.left() - sides[0].trimmed().toInt(), client.top() - sides[2].trimmed().toInt(),
                      client.width() + sides[0].trimmed().toInt() + sides[1].trimmed().toInt(),
                      client.height() + sides[2].trimmed().toInt() + sides[3].trimmed().toInt());
    EXPECT_EQ(frame.topLeft(), QPoint(380, 299));
    EXPECT_EQ(client.size(), QSize(900, 700));
    EXPECT_LE(frame.bottom(), kScreenHeight - 1);
    // The place is reckoned for a window 900 wide with its frame, and the
    // window's 900 are its client area here: the side borders the window
    // manager adds stand out on the right, nothing more.
    EXPECT_LE(frame.right(), kScreenWidth - 1 + frame.width() - 900)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();

    // Ctrl+S with the editor active puts the preview on top; again, the
    // editor.
    screen.activate(editor);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == editor; }, kPatientMs, 200));
    screen.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(preview, editor); }, kPatientMs, 200))
        << screen.describeStacking();
    screen.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(editor, preview); }, kPatientMs, 200))
        << screen.describeStacking();

    // The tab "表示書式指定" draws the format sample on the preview.
    screen.activate(editor);
    const QPoint at = screen.clientArea(editor).topLeft();
    const QImage before = screen.settled();
    screen.click(at.x() + kFormatTab.x(), at.y() + kFormatTab.y());
    const QImage sample = screen.waitForChange(before, uncovered, 500);
    ASSERT_FALSE(sample.isNull()) << "the format page drew no sample";
    EXPECT_GT(XScreen::inkIn(sample, uncovered), 500) << "the sample page is empty";

    // "赤" for the first line on the inner page "３）★★★行の書式": the
    // page, committed, is drawn with its first line in red.
    EXPECT_EQ(redIn(sample, uncovered), 0);
    screen.click(at.x() + kLineFormatTab.x(), at.y() + kLineFormatTab.y());
    const QImage lineFormat = screen.waitForChange(sample, QRect(at, client.size()), 500);
    ASSERT_FALSE(lineFormat.isNull()) << "no line format tab";
    screen.click(at.x() + kRedInk.x(), at.y() + kRedInk.y());
    ASSERT_TRUE(waitUntil([&] { return redIn(screen.grab(), uncovered) > 1000; }))
        << "the preview does not show the edited page";
    const QImage edited = screen.settled();
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        edited.save(QString::fromUtf8(dir) + QStringLiteral("/slide-editor.png"));

    // The editor's monitor on "編集" holds the same page, scaled.
    screen.click(at.x() + kEditTab.x(), at.y() + kEditTab.y());
    const QRect monitor(at.x(), at.y() + 26, 430, 340);
    EXPECT_TRUE(waitUntil([&] { return redIn(screen.grab(), monitor) > 300; }))
        << "the monitor does not show the edited page";

    // It opened no socket.
    QString sockets;
    lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uatnpH")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral("pid=%1,").arg(pid))) << sockets.toStdString();

    // Closing the editor ends the program with 0.
    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_FALSE(screen.hasWindow(kPreviewTitle));
}

} // namespace
} // namespace mirelo::testing
