// What a program holds around its windows: the order they go in, the slots
// that tell the others a window is gone, the splash that frees itself, and
// the lock given back after the last window.
#include "platform/app/program_shell.h"
#include "platform/net/simulated_lan.h"
#include "platform/sys/host_info.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/scheduler.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace mirelo::app {
namespace {

struct Host {
    sys::VirtualScheduler clock;
    net::SimulatedLan lan{clock};
    net::SimulatedHost& network = lan.addHost("pc", {"192.168.1.10/24"});
    sys::FixedHostInfo host;
    sys::FakeInstanceLock lock;
    ui::ScriptedDialogs dialogs;
    sys::RecordingShell shell;
    MemoryClipboard clipboard;
    FixedScreens screens;
    Services services() { return Services{clock, network, host, lock, dialogs, shell, clipboard, screens, {}, 0}; }
};

struct TestSplash final : SplashWindow {
    TestSplash(ui::Application& app, const ScreenGeometry& screen) : SplashWindow(app, screen, SplashLook{300, 200, {}}) {}
};

struct Journal {
    std::vector<std::string> lines;
};

// A window that writes down, as it goes, which windows are still there.
class Window : public ui::Form {
public:
    Window(ui::Application& app, const std::string& name, Journal& journal, Window* const* main, Window* const* tool,
           sys::FakeInstanceLock& lock)
        : ui::Form(app, name, name), name_(name), journal_(journal), main_(main), tool_(tool), lock_(lock)
    {
    }
    ~Window() override
    {
        journal_.lines.push_back(name_ + " goes: main " + (*main_ ? "there" : "gone") + ", tool " +
                                 (*tool_ ? "there" : "gone") + ", lock " + (lock_.held ? "held" : "free"));
    }

private:
    std::string name_;
    Journal& journal_;
    Window* const* main_;
    Window* const* tool_;
    sys::FakeInstanceLock& lock_;
};

class ToolKind final : public Window {
    using Window::Window;
};

class Edition final : public EntryWindows {
public:
    Edition(ProgramShell& shell, Journal& journal, sys::FakeInstanceLock& lock)
        : shell_(shell), journal_(journal), lock_(lock)
    {
    }
    Window* main = nullptr;
    Window* tool = nullptr;
    ToolKind* toolKind = nullptr;

    void showSplash() override { shell_.showSplash<TestSplash>(); }
    void createWindows() override
    {
        shell_.make(main, shell_.app(), "main", journal_, &main, &tool, lock_);
        shell_.app().setMainForm(main);
        shell_.make(toolKind, shell_.app(), "kind", journal_, &main, &tool, lock_);
        shell_.make(tool, shell_.app(), "tool", journal_, &main, &tool, lock_);
    }
    ui::Form* mainForm() const override { return main; }

private:
    ProgramShell& shell_;
    Journal& journal_;
    sys::FakeInstanceLock& lock_;
};

const EntryTexts kTexts{"Suite", "already running?", "two of them"};

TEST(ProgramShell, WindowsGoNewestFirstEachSlotEmptiedBeforeItsWindowThenTheLock)
{
    Host h;
    Journal journal;
    ProgramShell shell(h.services());
    Edition edition(shell, journal, h.lock);
    ASSERT_TRUE(shell.enter(kTexts, edition));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_TRUE(h.lock.held);
    ASSERT_NE(shell.splash(), nullptr);
    EXPECT_TRUE(edition.main->Visible()); // shown as the loop starts
    // The main window is no window of a kind asked for; the others are, in
    // the order they were made.
    EXPECT_EQ(shell.windowsOf<ToolKind>(), (std::vector<ToolKind*>{edition.toolKind}));
    EXPECT_EQ(shell.windowsOf<Window>(), (std::vector<Window*>{edition.main, edition.toolKind, edition.tool}));

    shell.closeWindows();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "tool goes: main there, tool gone, lock held",
                                 "kind goes: main there, tool gone, lock held",
                                 "main goes: main gone, tool gone, lock held",
                             }));
    EXPECT_EQ(edition.toolKind, nullptr);
    EXPECT_EQ(shell.splash(), nullptr);
    EXPECT_FALSE(h.lock.held);
    EXPECT_TRUE(shell.windowsOf<Window>().empty());
}

TEST(ProgramShell, SplashClosedByItsButtonFreesItselfAfterItsHandler)
{
    Host h;
    Journal journal;
    ProgramShell shell(h.services());
    Edition edition(shell, journal, h.lock);
    ASSERT_TRUE(shell.enter(kTexts, edition));
    shell.splash()->closeButton->Click();
    EXPECT_EQ(shell.splash(), nullptr);
    h.clock.runUntilIdle();
    // Nothing is left to free twice when the program ends.
    shell.closeWindows();
    EXPECT_EQ(journal.lines.size(), 3u);
}

// The box the program shows as its loop starts (a folder it cannot write
// into) while the splash is the active window, and the splash closed and
// freed by the start-up timer while the box waits for its OK: the box is
// the main window's, outlives the splash and returns; nothing is freed
// twice.
TEST(ProgramShell, ABoxShownOverTheSplashOutlivesTheSplashFreedWhileItWaits)
{
    Host h;
    const std::unique_ptr<ui::Dialogs> qtDialogs = ui::makeQtDialogs();
    Services withQtBoxes{h.clock, h.network, h.host, h.lock, *qtDialogs, h.shell, h.clipboard, h.screens, {}, 0};
    Journal journal;
    ProgramShell shell(withQtBoxes);
    Edition edition(shell, journal, h.lock);
    ASSERT_TRUE(shell.enter(kTexts, edition));
    ASSERT_NE(shell.splash(), nullptr);
    // On top of the main window, the splash has the focus.
    QWidget* splashWindow = shell.splash()->widget();
    QApplication::setActiveWindow(splashWindow);
    ASSERT_EQ(QApplication::activeWindow(), splashWindow);
    // The start-up timer closes it five seconds on.
    h.clock.schedule(5000, [&shell] {
        if (SplashWindow* splash = shell.splash())
            splash->Close();
    });

    QPointer<QMessageBox> box;
    QWidget* boxParent = nullptr;
    bool splashFreedMeanwhile = false;
    bool boxLivedOn = false;
    const auto openBox = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                return b;
        return static_cast<QMessageBox*>(nullptr);
    };
    // Inside the box's own loop: five seconds pass, then the user clicks OK.
    QTimer::singleShot(0, [&] {
        box = openBox();
        if (!box)
            return;
        boxParent = box->parentWidget();
        h.clock.advance(5000);
        h.clock.runUntilIdle();
        splashFreedMeanwhile = shell.splash() == nullptr && h.clock.pendingEvents() == 0;
        boxLivedOn = !box.isNull();
        if (box)
            box->button(QMessageBox::Ok)->click();
    });
    // Whatever went wrong above, the box does not hold the test.
    QTimer::singleShot(20000, [&] {
        if (QMessageBox* b = openBox())
            b->done(QMessageBox::Ok);
    });
    withQtBoxes.dialogs.showMessage("the folder cannot be written into");

    EXPECT_TRUE(splashFreedMeanwhile);
    EXPECT_TRUE(boxLivedOn);
    EXPECT_NE(boxParent, splashWindow);
    EXPECT_EQ(boxParent, edition.main->widget());
    shell.closeWindows();
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST(ProgramShell, StoppedSecondStartMakesNothingAndGivesBackNoLock)
{
    Host h;
    h.lock.heldElsewhere = true;
    h.dialogs.answers.push_back(ui::MsgResult::Yes);
    Journal journal;
    {
        ProgramShell shell(h.services());
        Edition edition(shell, journal, h.lock);
        EXPECT_FALSE(shell.enter(kTexts, edition));
        EXPECT_EQ(shell.exitCode(), 1);
        EXPECT_EQ(edition.main, nullptr);
        EXPECT_EQ(shell.splash(), nullptr);
    }
    EXPECT_TRUE(journal.lines.empty());
}

// A main window as the shell makes it: with the services and the program's
// view of its siblings, and a creation handler of its own.
class MainForm final : public ui::Form {
public:
    MainForm(ui::Application& app, Services&, Journal& siblings) : ui::Form(app, "main", "main"), journal_(siblings) {}
    void FormCreate()
    {
        journal_.lines.push_back(std::string("main created, main form ") +
                                 (app().mainForm() == this ? "set" : "not set"));
    }
    Journal& journal() { return journal_; }

private:
    Journal& journal_;
};

class ToolForm final : public ui::Form {
public:
    ToolForm(ui::Application& app, Services&, MainForm& main) : ui::Form(app, "tool", "tool")
    {
        main.journal().lines.push_back("tool made");
    }
};

TEST(ProgramShell, TheMainWindowIsMadeMainFormAndCreatedBeforeAnyToolWindow)
{
    Host h;
    Journal journal;
    // The slots outlive the shell, which empties them as it frees the
    // windows.
    MainForm* main = nullptr;
    ToolForm* first = nullptr;
    ToolForm* second = nullptr;
    ProgramShell shell(h.services());
    shell.makeToolWindows(shell.makeMainWindow(main, journal), first, second);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"main created, main form set", "tool made", "tool made"}));
    EXPECT_EQ(shell.mainWindow(), main);
    EXPECT_EQ(shell.windowsOf<ToolForm>(), (std::vector<ToolForm*>{first, second}));
}

} // namespace
} // namespace mirelo::app
