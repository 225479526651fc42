#pragma once
// The slide editor in host 1 of a test LAN, on an X screen of 1280 by 1024
// with a window manager, with an empty program folder of its own: what its
// end-to-end tests start from. The folder is there before the start, for a
// test to put files in.

#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>

namespace mirelo::testing {

inline constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
inline const QString kPreviewTitle = QStringLiteral("^表示確認$");
inline const QString kEditorTitle = QStringLiteral("Mirelo_Slide_Editor15");

struct SlideEditorHost {
    XScreen screen{kScreenWidth, kScreenHeight};
    TestLan lan{1};
    QTemporaryDir folder;
    QProcess* program = nullptr;
    qint64 pid = 0;
    // The two windows once they are mapped.
    QString preview, editor;

    bool ready() const { return screen.ok() && lan.ok() && folder.isValid(); }

    // Starts the editor and waits for both its windows; empty when both
    // came, else what the program printed.
    std::string start()
    {
        program = lan.start(1, TestLan::binary("mirelo-slide-editor"),
                            TestLan::inFolder(folder.path(), screen.programEnvironment()));
        pid = program->processId();
        preview = screen.windowOfProcess(pid, kPreviewTitle);
        if (!preview.isEmpty())
            editor = screen.windowOfProcess(pid, kEditorTitle);
        if (preview.isEmpty() || editor.isEmpty())
            return "the preview or the editor never came: " + program->readAll().toStdString();
        return {};
    }
};

// The program's visible windows.
inline QStringList windowsOf(const XScreen& screen, qint64 pid)
{
    return screen
        .xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
              QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A window of the program that is not among the known ones, waited for.
inline QString newWindowOf(const XScreen& screen, qint64 pid, const QStringList& known, int timeoutMs = kPatientMs)
{
    QString found;
    waitUntil(
        [&] {
            for (const QString& w : windowsOf(screen, pid))
                if (!known.contains(w.trimmed())) {
                    found = w.trimmed();
                    return true;
                }
            return false;
        },
        timeoutMs, 200);
    return found;
}

// Clicks at a place of the editor (brought to the front first) until a new
// window of the process comes; that window, or empty.
inline QString clickForWindow(const XScreen& screen, qint64 pid, const QStringList& known, const QString& editor, QPoint at)
{
    QString found;
    waitUntil(
        [&] {
            screen.activate(editor);
            screen.click(at.x(), at.y());
            found = newWindowOf(screen, pid, known, 3000);
            return !found.isEmpty();
        },
        kPatientMs, 200);
    return found;
}

// The strongly red pixels of an area (a page number in red, a red caption).
inline int redIn(const QImage& shot, const QRect& area)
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

// UTF-8 lines as a CP932 file's text with CR LF.
inline std::string crlf(std::initializer_list<const char*> utf8)
{
    std::string out;
    for (const char* l : utf8)
        out += text::sj(l) + "\r\n";
    return out;
}

} // namespace mirelo::testing
