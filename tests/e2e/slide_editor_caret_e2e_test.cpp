// The slide editor's caret pre-roll on a real X screen with a window
// manager, in a host of a test LAN: "（１）ｷｬﾚｯﾄ形式・読込" clicked, its
// guide box answered, the proposed "キャレット前ロール.txt" of the program
// folder opened; "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存" with a typed name writes the
// converted pages, byte for byte; the notice of a 21 KB caret pre-roll is
// a window of its own, on the screen and above the editor, and Return
// closes it.
#include "slide_editor_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace mirelo::testing {
namespace {


// Where things stand in the editor's client area (the middles): the tab
// "編集" and, on it, "（１）ｷｬﾚｯﾄ形式・読込" and "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存".
constexpr QPoint kEditTab(174, 13);
constexpr QPoint kLoadButton(685, 245);
constexpr QPoint kSlideSaveButton(640, 311);

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(SlideEditorCaretEndToEnd, LoadThroughTheDialogsSaveTheSlidesAndTheSizeNoticeStandsAbove)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    SlideEditorHost host;
    ASSERT_TRUE(host.ready());
    XScreen& screen = host.screen;
    const QDir dir(host.folder.path());
    writeBytes(dir.filePath(QStringLiteral("キャレット前ロール.txt")),
               crlf({"/,00:00:01:000", "^今日[きょう]は、,3", "/", "二頁目", "/,00:00:03:000", "三頁目,2"}));
    writeBytes(dir.filePath(QStringLiteral("big.txt")), "/\r\n" + std::string(21000, 'x') + "\r\n");

    const std::string failed = host.start();
    ASSERT_TRUE(failed.empty()) << failed;
    QProcess* program = host.program;
    const qint64 pid = host.pid;
    const QString preview = host.preview;
    const QString editor = host.editor;
    // Past start-up the preview has lost its frame and shows the welcome
    // page.
    ASSERT_TRUE(waitUntil([&] {
        return screen.frameExtents(preview).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0") &&
               XScreen::inkIn(screen.grab(), QRect(0, 0, 640, 290)) > 500;
    }, kPatientMs, 200)) << "the editor did not start";
    const QStringList known{preview, editor};

    screen.activate(editor);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == editor; }, kPatientMs, 200));
    const QPoint at = screen.clientArea(editor).topLeft();
    // The page "編集", known by its page number in red (the tabs are walked
    // at start-up: click until it shows).
    const QRect client = screen.clientArea(editor);
    ASSERT_TRUE(waitUntil([&] {
        // The preview stands over the editor's tabs unless the editor is
        // in front.
        screen.activate(editor);
        screen.click(at.x() + kEditTab.x(), at.y() + kEditTab.y());
        return redIn(screen.settled(), client) > 100;
    }, kPatientMs, 500)) << "the page 編集 did not show";

    // (１): the guide box, then the open dialog on the program folder's
    // caret pre-roll.
    const QString guide = clickForWindow(screen, pid, known, editor, at + kLoadButton);
    ASSERT_FALSE(guide.isEmpty()) << "no guide box came";
    screen.activate(guide);
    screen.key(QStringLiteral("Return"));
    const QString open = newWindowOf(screen, pid, known);
    ASSERT_FALSE(open.isEmpty()) << "no open dialog came";
    screen.activate(open);
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return windowsOf(screen, pid).size() == 2; })) << "the open dialog stayed";
    if (const char* pictures = std::getenv("MIRELO_E2E_PICTURES"))
        screen.settled().save(QString::fromUtf8(pictures) + QStringLiteral("/slide-editor-caret.png"));
    screen.activate(editor);

    // (６) with a typed name: the slide page file of the three pages.
    const QString saved = dir.filePath(QStringLiteral("out.sl1"));
    const QString save = clickForWindow(screen, pid, known, editor, at + kSlideSaveButton);
    ASSERT_FALSE(save.isEmpty()) << "no save dialog came";
    screen.activate(save);
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), saved});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); })) << "nothing was saved";
    ASSERT_TRUE(waitUntil([&] { return windowsOf(screen, pid).size() == 2; })) << "a box stayed after the save";
    QFile out(saved);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_EQ(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
              crlf({"-^今日[きょう]は、,clWhite,,0,0,640,480,,,,,,,00:00:01:000",
                    "今日,20,20,36,65535,,,,,,ＭＳ Ｐゴシック,,,", "きょう,o0,o-20,18,65535,c,c,,,,,,,",
                    "は、,c,,36,65535,c,c,,,,,,,", "-二頁目,clWhite,,0,0,640,480,,,,,,,",
                    "二頁目,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,",
                    "-三頁目,clWhite,,0,0,640,480,,,,,,,00:00:03:000",
                    "三頁目,20,20,36,16711680,,,,,,ＭＳ Ｐゴシック,,,"}));

    // A caret pre-roll of 21 KB: the notice is a window of its own, on the
    // screen, above the editor, and Return closes it.
    const QString guide2 = clickForWindow(screen, pid, known, editor, at + kLoadButton);
    ASSERT_FALSE(guide2.isEmpty()) << "no guide box came";
    screen.activate(guide2);
    screen.key(QStringLiteral("Return"));
    const QString open2 = newWindowOf(screen, pid, known);
    ASSERT_FALSE(open2.isEmpty()) << "no open dialog came";
    screen.activate(open2);
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"),
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), dir.filePath(QStringLiteral("big.txt"))});
    screen.key(QStringLiteral("Return"));
    QString notice;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList now = windowsOf(screen, pid);
        for (const QString& w : now)
            if (!known.contains(w.trimmed()) && w.trimmed() != open2) {
                notice = w.trimmed();
                return true;
            }
        return false;
    })) << "no size notice came";
    const QRect area = screen.clientArea(notice);
    EXPECT_TRUE(QRect(0, 0, kScreenWidth, kScreenHeight).contains(area))
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(notice, editor); }, kPatientMs, 200)) << screen.describeStacking();
    screen.activate(notice);
    screen.key(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return !windowsOf(screen, pid).contains(notice); })) << "Return left the notice";

    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing
