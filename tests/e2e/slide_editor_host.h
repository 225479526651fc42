#pragma once
// The slide editor in host 1 of a test LAN, on an X screen of 1280 by 1024
// with a window manager, with an empty program folder of its own: what its
// end-to-end tests start from. The folder is there before the start, for a
// test to put files in.

#include "lan_host.h"
#include "x_screen.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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

} // namespace mirelo::testing
