/*
 * Checks that the system shell answers two address commands with windows of its own, found among
 * Qt's top-level widgets, and returns false for the other commands tried.
 */
#include "platform/app/system_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

namespace {
// Matches type, exact title and visibility; null when no such window is open.
QPlainTextEdit* toolWindow(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w); edit && edit->windowTitle() == title && edit->isVisible())
            return edit;
    return nullptr;
}
} // namespace

TEST(SystemShell, AddressToolsOpenAReadOnlyAddressWindowAndNothingElseRuns)
{
    auto shell = mirelo::app::makeSystemShell();
    EXPECT_TRUE(shell->open("winipcfg.exe", ""));
    QPlainTextEdit* w = toolWindow(QStringLiteral("winipcfg"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isReadOnly());
    EXPECT_FALSE(w->isModal());
    EXPECT_FALSE(w->toPlainText().isEmpty());

    EXPECT_TRUE(shell->open("cmd.exe", "/k ipconfig.exe"));
    EXPECT_NE(toolWindow(QStringLiteral("ipconfig")), nullptr);

    // cmd.exe is refused here with other parameters or none, so the file name alone does not
    // decide.
    const struct {
        const char* file;
        const char* parameters;
    } refused[] = {{"cmd.exe", "/c del *.*"}, {"cmd.exe", ""}, {"notepad.exe", ""}, {"sh", "-c true"}, {"", ""}};
    for (const auto& r : refused)
        EXPECT_FALSE(shell->open(r.file, r.parameters)) << r.file << " " << r.parameters;

    shell.reset(); // the shell takes its windows with it
    EXPECT_EQ(toolWindow(QStringLiteral("winipcfg")), nullptr);
}
