// The slide editor on a real X screen with a window manager (openbox), in a
// host of a test LAN though it opens no socket: its preview "表示確認" loses
// its frame at (0, 0) 640 by 480 and shows the welcome page in black on
// white; the editor's frame stands at (380, 299) on the screen; Ctrl+S puts
// the other window on top; the format page's tab draws the format sample
// and a click on "赤" of the line format draws the edited page, its first
// line red, on the preview and on the editor's monitor; closing the editor
// ends the program with 0. On the line format page every control stands on
// the screen, a typed font size redraws the preview pixel for pixel as the
// same editor draws offscreen, and the colour dialog comes up on top.
#include "slide_editor_host.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/ui/virtual_keys.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {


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

// The editor beside the one on the screen: the same program on the
// offscreen platform in virtual time, on a screen of the same size, with an
// empty program folder of its own. It tells where its controls stand in
// the client area and how its preview draws a page.
struct OffscreenEditor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<slide_editor::SlideEditorProgram> program;

    OffscreenEditor()
    {
        screens.list = {app::ScreenGeometry{0, 0, kScreenWidth, kScreenHeight, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        std::filesystem::path(folder.path().toStdString())};
        s.player = &player;
        program = std::make_unique<slide_editor::SlideEditorProgram>(s);
        program->start();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        settle();
    }
    slide_editor::TF_slide_editer& e() const { return program->editorWindow(); }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // A control's rectangle in its window's client area.
    static QRect placeOf(const ui::Control& c)
    {
        const QWidget* w = c.widget();
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }
    // The controls on a page that the user sees there, at every depth.
    static void shownControls(const ui::Control& c, std::vector<const ui::Control*>& out)
    {
        for (const std::unique_ptr<ui::Control>& child : c.children())
            if (child->widget() && child->widget()->isVisible()) {
                out.push_back(child.get());
                shownControls(*child, out);
            }
    }
    // The preview's picture where the window shows it (from its corner).
    QImage preview(int width, int height) const
    {
        const ui::Canvas& c = program->previewWindow().Image2->Picture().Canvas();
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const ui::Color p = c.Pixels(x, y);
                image.setPixel(x, y, qRgb(static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                          static_cast<int>((p >> 16) & 0xFF)));
            }
        return image;
    }
};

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
    SlideEditorHost host;
    ASSERT_TRUE(host.ready());
    XScreen& screen = host.screen;
    const std::string failed = host.start();
    ASSERT_TRUE(failed.empty()) << failed;
    QProcess* program = host.program;
    const qint64 pid = host.pid;
    const QString preview = host.preview;
    const QString editor = host.editor;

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
    host.lan.run({QStringLiteral("exec"), QStringLiteral("1"), QStringLiteral("ss"), QStringLiteral("-uatnpH")}, &sockets);
    EXPECT_FALSE(sockets.contains(QStringLiteral("pid=%1,").arg(pid))) << sockets.toStdString();

    // Closing the editor ends the program with 0.
    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_FALSE(screen.hasWindow(kPreviewTitle));
}

// The line format page on a real screen: its controls lie inside the
// editor's client area and on the screen; a font size typed into its box
// and Enter draw the format sample again on the preview, as the editor
// draws it offscreen; "色指定" brings up the colour dialog as a window of
// the program, on the screen and on top at its middle, and Escape closes
// it with nothing changed.
TEST(SlideEditorEndToEnd, TheLineFormatPageTakesATypedSizeAndItsColourDialogComesUpOnTop)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    SlideEditorHost host;
    ASSERT_TRUE(host.ready());
    XScreen& screen = host.screen;
    const std::string failed = host.start();
    ASSERT_TRUE(failed.empty()) << failed;
    QProcess* program = host.program;
    const qint64 pid = host.pid;
    const QString preview = host.preview;
    const QString editor = host.editor;
    ASSERT_TRUE(waitUntil([&] {
        return screen.frameAbove(editor) > 0 &&
               screen.frameExtents(preview).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0") &&
               screen.clientArea(preview) == QRect(0, 0, 640, 480);
    }, kPatientMs, 200));
    const QRect screenArea(0, 0, kScreenWidth, kScreenHeight);
    const QRect client = screen.clientArea(editor);
    ASSERT_EQ(client.size(), QSize(900, 700));
    // The preview where the editor's frame (from (380, 299)) leaves it
    // seen.
    const QRect left(0, 0, 370, 480), top(0, 0, 640, 290);
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), top) > 500; })) << "no welcome page";

    // The same steps offscreen: the format tab, its line format page.
    OffscreenEditor twin;
    slide_editor::TF_slide_editer& e = twin.e();
    e.PageControl1->clickTab(e.TabSheet2);
    e.PageControl3->clickTab(e.TabSheet10);
    OffscreenEditor::settle();
    const QPoint formatTab = kFormatTab;
    const QPoint lineFormatTab = kLineFormatTab;

    screen.activate(editor);
    const QImage before = screen.settled();
    screen.click(client.x() + formatTab.x(), client.y() + formatTab.y());
    const QImage sample = screen.waitForChange(before, top, 500);
    ASSERT_FALSE(sample.isNull()) << "the format page drew no sample";
    const QImage sampleOffscreen = twin.preview(kScreenWidth, kScreenHeight);
    EXPECT_LT(XScreen::differingPixels(sample, sampleOffscreen, left), 20) << "the format sample is not as drawn offscreen";
    EXPECT_LT(XScreen::differingPixels(sample, sampleOffscreen, top), 20);
    screen.click(client.x() + lineFormatTab.x(), client.y() + lineFormatTab.y());
    const QImage lineFormat = screen.waitForChange(sample, QRect(client.topLeft(), client.size()), 500);
    ASSERT_FALSE(lineFormat.isNull()) << "no line format page";

    // Every control of the page inside the client area, so on the screen.
    std::vector<const ui::Control*> shown;
    OffscreenEditor::shownControls(*e.TabSheet10, shown);
    ASSERT_GT(shown.size(), 40u) << "the line format page shows too few controls";
    for (const ui::Control* c : shown) {
        const QRect at = OffscreenEditor::placeOf(*c);
        EXPECT_TRUE(QRect(QPoint(0, 0), client.size()).contains(at))
            << c->Name() << " at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        EXPECT_TRUE(screenArea.contains(at.translated(client.topLeft()))) << c->Name() << " is off the screen";
    }

    // A font size typed into its box and Enter: the line's template takes
    // it and the sample is drawn again.
    const QPoint size = OffscreenEditor::placeOf(*e.Edit4).center() + client.topLeft();
    screen.click(size.x(), size.y());
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                           QStringLiteral("72")});
    screen.key(QStringLiteral("Return"));
    e.Edit4->setText("72");
    int enter = ui::kVkReturn;
    e.Edit4->OnKeyDown(enter, {});
    OffscreenEditor::settle();
    const QImage typedOffscreen = twin.preview(kScreenWidth, kScreenHeight);
    ASSERT_GT(XScreen::differingPixels(typedOffscreen, sampleOffscreen, top), 500) << "the size changed nothing offscreen";
    QImage typed;
    EXPECT_TRUE(waitUntil([&] {
        typed = screen.grab();
        return XScreen::differingPixels(typed, typedOffscreen, left) < 20 &&
               XScreen::differingPixels(typed, typedOffscreen, top) < 20;
    })) << "the preview does not show the typed size as the editor draws it: "
        << XScreen::differingPixels(typed, typedOffscreen, left) << " and "
        << XScreen::differingPixels(typed, typedOffscreen, top) << " pixels differ";

    // "色指定": the colour dialog, a new window of the program.
    const QImage beforeDialog = screen.settled();
    const QPoint colour = OffscreenEditor::placeOf(*e.Button5).center() + client.topLeft();
    screen.click(colour.x(), colour.y());
    QString dialog;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList ids = screen.xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                            QStringLiteral(".")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids)
            if (id.trimmed() != preview && id.trimmed() != editor && screen.frameAbove(id.trimmed()) >= 0)
                dialog = id.trimmed();
        return !dialog.isEmpty();
    }, kPatientMs, 200)) << "no colour dialog came up";
    QRect dialogArea;
    ASSERT_TRUE(waitUntil([&] {
        dialogArea = screen.clientArea(dialog);
        return dialogArea.width() > 100 && screen.isAbove(dialog, editor);
    }, kPatientMs, 200)) << screen.describeStacking();
    EXPECT_TRUE(screenArea.contains(dialogArea)) << dialogArea.x() << "," << dialogArea.y() << " " << dialogArea.width()
                                                 << "x" << dialogArea.height();
    // The topmost window at the dialog's middle is the dialog.
    const QPoint middle = dialogArea.center();
    QString topmost;
    for (const QString& id : screen.stacking())
        if (screen.clientArea(id).contains(middle))
            topmost = id;
    EXPECT_EQ(topmost, dialog) << screen.describeStacking();

    // Escape closes it; the preview and the editor stay as they were.
    screen.key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return screen.clientArea(dialog).width() <= 0 || !screen.isAbove(dialog, editor); },
                          kPatientMs, 200))
        << "the colour dialog stayed";
    const QImage afterDialog = screen.settled();
    EXPECT_LT(XScreen::differingPixels(afterDialog, typedOffscreen, left), 20);
    EXPECT_LT(XScreen::differingPixels(afterDialog, typedOffscreen, top), 20);
    // The editor too, but for where the focus was and now is (the size
    // box's caret, the button's focus frame).
    QImage editorBefore = beforeDialog, editorAfter = afterDialog;
    for (const ui::Control* focus : {static_cast<const ui::Control*>(e.Edit4), static_cast<const ui::Control*>(e.Button5)}) {
        const QRect r = OffscreenEditor::placeOf(*focus).translated(client.topLeft()).adjusted(-3, -3, 3, 3);
        for (QImage* image : {&editorBefore, &editorAfter})
            QPainter(image).fillRect(r, Qt::black);
    }
    EXPECT_LT(XScreen::differingPixels(editorAfter, editorBefore, QRect(client.topLeft(), client.size())), 20)
        << "the editor changed when the dialog was cancelled";

    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
