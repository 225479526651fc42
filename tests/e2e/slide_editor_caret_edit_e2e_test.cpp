// The slide editor's caret page editing on a real X screen with a window
// manager, in a host of a test LAN: a caret pre-roll of three pages loaded
// through the dialogs shows page 1 on the preview; a letter typed into the
// edit box redraws it at once; a click into the index and F1 show page 2.
#include "slide_editor_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {

// Where things stand in the editor's client area: the tab "編集" and, on
// it, "（１）ｷｬﾚｯﾄ形式・読込", a point in the edit box and the index's first
// line.
constexpr QPoint kEditTab(174, 13);
constexpr QPoint kLoadButton(685, 245);
constexpr QPoint kEditBox(190, 540);
constexpr QPoint kIndexFirstLine(390, 175);

TEST(SlideEditorCaretEditEndToEnd, TypingRedrawsThePageAndF1InTheIndexShowsTheNext)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    SlideEditorHost host;
    ASSERT_TRUE(host.ready());
    XScreen& screen = host.screen;
    const QDir dir(host.folder.path());
    {
        QFile f(dir.filePath(QStringLiteral("キャレット前ロール.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        std::string bytes;
        for (const char* l : {"/", "一頁目", "/", "二頁目", "/", "三頁目"})
            bytes += text::sj(l) + "\r\n";
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    const std::string failed = host.start();
    ASSERT_TRUE(failed.empty()) << failed;
    const qint64 pid = host.pid;
    const QString preview = host.preview;
    const QString editor = host.editor;
    ASSERT_TRUE(waitUntil([&] {
        return screen.frameExtents(preview).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0") &&
               XScreen::inkIn(screen.grab(), QRect(0, 0, 640, 290)) > 500;
    }, kPatientMs, 200)) << "the editor did not start";
    const QStringList known{preview, editor};
    const QRect client = screen.clientArea(editor);
    const QPoint at = client.topLeft();
    // The preview's part the editor leaves in view.
    const QRect shown = screen.clientArea(preview);
    QRect canvas = shown;
    if (client.left() > shown.left())
        canvas.setRight(std::min(shown.right(), client.left() - 1));
    else if (client.top() > shown.top())
        canvas.setBottom(std::min(shown.bottom(), client.top() - 1));
    ASSERT_GT(canvas.width() * canvas.height(), 10000)
        << "the editor covers the preview: " << client.x() << "," << client.y() << " " << shown.width();

    ASSERT_TRUE(waitUntil([&] {
        screen.activate(editor);
        screen.click(at.x() + kEditTab.x(), at.y() + kEditTab.y());
        return redIn(screen.settled(), client) > 100;
    }, kPatientMs, 500)) << "the page 編集 did not show";

    // Load: the guide box, then the open dialog on the program folder's file.
    const QImage welcome = screen.settled();
    QString guide;
    ASSERT_TRUE(waitUntil([&] {
        screen.activate(editor);
        screen.click(at.x() + kLoadButton.x(), at.y() + kLoadButton.y());
        guide = newWindowOf(screen, pid, known, 3000);
        return !guide.isEmpty();
    }, kPatientMs, 200)) << "no guide box came";
    screen.activate(guide);
    screen.key(QStringLiteral("Return"));
    const QString open = newWindowOf(screen, pid, known);
    ASSERT_FALSE(open.isEmpty()) << "no open dialog came";
    screen.activate(open);
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return windowsOf(screen, pid).size() == 2; })) << "the open dialog stayed";
    // Page 1 on the preview.
    const QImage page1 = screen.waitForChange(welcome, canvas, 50);
    ASSERT_FALSE(page1.isNull()) << "the loaded page was not drawn";

    // A letter typed into the edit box redraws the page.
    screen.activate(editor);
    screen.click(at.x() + kEditBox.x(), at.y() + kEditBox.y());
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("x")});
    const QImage typed = screen.waitForChange(page1, canvas, 20);
    ASSERT_FALSE(typed.isNull()) << "typing did not redraw the page";

    // The index's first line, then F1: page 2.
    screen.click(at.x() + kIndexFirstLine.x(), at.y() + kIndexFirstLine.y());
    const QImage before = screen.settled();
    screen.key(QStringLiteral("F1"));
    const QImage page2 = screen.waitForChange(before, canvas, 50);
    ASSERT_FALSE(page2.isNull()) << "F1 did not show the next page";
    if (const char* pictures = std::getenv("MIRELO_E2E_PICTURES"))
        page2.save(QString::fromUtf8(pictures) + QStringLiteral("/slide-editor-caret-edit.png"));

    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(host.program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
}

} // namespace
} // namespace mirelo::testing
