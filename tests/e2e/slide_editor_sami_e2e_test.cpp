// The slide editor's SAMI export on a real X screen with a window manager,
// in a host of a test LAN: a caret pre-roll loaded through its dialogs,
// "時間あり配置" brings the timing panel into view, "SAMI形式保存" shows its
// explanation and its save dialog as windows of their own, on the screen
// and above the editor; a typed name writes the file, byte for byte as the
// writer makes it, and the closing message tells the untimed page.
#include "slide_editor_host.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <string>

namespace mirelo::testing {
namespace {

// Where things stand in the editor's client area (the middles): the tab
// "編集", "（１）ｷｬﾚｯﾄ形式・読込", "時間あり配置" and, once the timing
// panel shows, "SAMI形式保存".
constexpr QPoint kEditTab(174, 13);
constexpr QPoint kLoadButton(685, 245);
constexpr QPoint kTimedLayoutButton(633, 393);
constexpr QPoint kSamiButton(690, 592);

// A box of the process on the screen and above the editor.
void expectOnScreenAbove(XScreen& screen, const QString& box, const QString& editor, const char* what)
{
    const QRect area = screen.clientArea(box);
    EXPECT_TRUE(QRect(0, 0, kScreenWidth, kScreenHeight).contains(area))
        << what << ": " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_TRUE(waitUntil([&] { return screen.isAbove(box, editor); }, kPatientMs, 200))
        << what << ": " << screen.describeStacking();
}

TEST(SlideEditorSamiEndToEnd, ExplanationAndSaveDialogStandAboveAndTheTypedFileIsWritten)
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
        const std::string caret = crlf({"/", "^今日[きょう]は、", "/,00:01:00:000", "良い天気です。,3"});
        f.write(caret.data(), static_cast<qint64>(caret.size()));
    }
    const std::string failed = host.start();
    ASSERT_TRUE(failed.empty()) << failed;
    const qint64 pid = host.pid;
    const QString editor = host.editor;
    const QStringList known{host.preview, editor};
    ASSERT_TRUE(waitUntil([&] {
        return screen.frameExtents(host.preview).remove(QLatin1Char(' ')) == QStringLiteral("0,0,0,0");
    }, kPatientMs, 200)) << "the editor did not start";

    screen.activate(editor);
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() == editor; }, kPatientMs, 200));
    const QPoint at = screen.clientArea(editor).topLeft();
    // "編集", then "（１）" with its guide box and the open dialog on the
    // program folder's caret pre-roll.
    QString guide;
    ASSERT_TRUE(waitUntil([&] {
        screen.activate(editor);
        screen.click(at.x() + kEditTab.x(), at.y() + kEditTab.y());
        screen.click(at.x() + kLoadButton.x(), at.y() + kLoadButton.y());
        guide = newWindowOf(screen, pid, known, 3000);
        return !guide.isEmpty();
    }, kPatientMs, 500)) << "no guide box came";
    screen.activate(guide);
    screen.key(QStringLiteral("Return"));
    const QString open = newWindowOf(screen, pid, known);
    ASSERT_FALSE(open.isEmpty()) << "no open dialog came";
    screen.activate(open);
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return windowsOf(screen, pid).size() == 2; })) << "the open dialog stayed";

    // The timing panel into view, then "SAMI形式保存": its explanation.
    screen.activate(editor);
    screen.click(at.x() + kTimedLayoutButton.x(), at.y() + kTimedLayoutButton.y());
    const QPoint editorAt = screen.clientArea(editor).topLeft();
    const QString explanation = clickForWindow(screen, pid, known, editor, editorAt + kSamiButton);
    ASSERT_FALSE(explanation.isEmpty()) << "no explanation came";
    expectOnScreenAbove(screen, explanation, editor, "the explanation");
    screen.activate(explanation);
    screen.key(QStringLiteral("Return"));

    const QString save = newWindowOf(screen, pid, known + QStringList{explanation});
    ASSERT_FALSE(save.isEmpty()) << "no save dialog came";
    expectOnScreenAbove(screen, save, editor, "the save dialog");
    const QString saved = dir.filePath(QStringLiteral("typed.smi"));
    screen.activate(save);
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), saved});
    screen.key(QStringLiteral("Return"));

    // The closing message: one page without a time; then the file.
    const QString closing = newWindowOf(screen, pid, known + QStringList{explanation, save});
    ASSERT_FALSE(closing.isEmpty()) << "no closing message came";
    screen.activate(closing);
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); })) << "nothing was saved";
    ASSERT_TRUE(waitUntil([&] { return windowsOf(screen, pid).size() == 2; })) << "a box stayed after the export";
    QFile out(saved);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    const std::string file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    EXPECT_EQ(file.size(), 601u);
    EXPECT_NE(file.find(crlf({"<Body>", "<SYNC Start=1000><P Class=JPCC >", "今日は、<br>",
                               "<SYNC Start=60000><P Class=JPCC >", "良い天気です。<br>", "", "</Body>", "</SAMI>"})),
              std::string::npos);

    screen.activate(editor);
    screen.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(host.program->waitForFinished(kPatientMs)) << "closing the editor left the program running";
}

} // namespace
} // namespace mirelo::testing
