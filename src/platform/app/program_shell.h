#pragma once
// What every main program of the suite holds around its windows: its
// services and application, the instance lock taken by the entry, the
// splash, and the windows it made, which go newest first (a tool window
// holds a reference to the main window and may reach the ones made before
// it), then the splash, then the lock. A program is a ShellProgram, which
// drives the entry over its shell.

#include "platform/app/program_entry.h"
#include "platform/app/run_program.h"
#include "platform/app/services.h"
#include "platform/app/splash_window.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mirelo::app {

class ProgramShell {
public:
    explicit ProgramShell(Services services);
    // Closes what closeWindows has left.
    ~ProgramShell();
    ProgramShell(const ProgramShell&) = delete;
    ProgramShell& operator=(const ProgramShell&) = delete;

    Services& services() { return services_; }
    ui::Application& app() { return *app_; }

    // The entry up to the loop (enterProgram): true when the loop may run.
    bool enter(const EntryTexts& texts, EntryWindows& windows);
    // 1 for a stopped second start or a failed creation, else 0.
    int exitCode() const { return exitCode_; }
    bool finished() const { return app_->terminated(); }

    // The splash of type S, made from the application, the primary screen
    // and args, and painted at once. It frees itself when it closes.
    template <class S, class... Args>
    void showSplash(Args&&... args)
    {
        adoptSplash(std::make_unique<S>(*app_, services_.screens.primary(), std::forward<Args>(args)...));
    }
    // Null once the splash has closed.
    SplashWindow* splash() const { return splash_; }

    // A window of type W made with args and kept until the end; slot points
    // at it until it goes. The main window is the first made.
    template <class W, class... Args>
    W& make(W*& slot, Args&&... args)
    {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        slot = window.get();
        made_.push_back({std::move(window), [&slot]() { slot = nullptr; }});
        return *slot;
    }

    // The main window of type W, made first with the application, the
    // services and the program's view of the windows beside it: it becomes
    // the application's main form and runs its creation handler before any
    // other window exists.
    template <class W, class Siblings>
    W& makeMainWindow(W*& slot, Siblings& siblings)
    {
        W& main = make(slot, *app_, services_, siblings);
        app_->setMainForm(&main);
        main.FormCreate();
        return main;
    }
    // Tool windows in the order given, each made with the application, the
    // services and the main window.
    template <class Main, class... W>
    void makeToolWindows(Main& main, W*&... slots)
    {
        (make(slots, *app_, services_, main), ...);
    }

    // The first window made; null before it and once it has gone.
    ui::Form* mainWindow() const { return made_.empty() ? nullptr : made_.front().window.get(); }
    // Closing the program as the user would: the main window's close.
    void requestClose();

    // The windows made so far that are of type T, in their creation order.
    template <class T>
    std::vector<T*> windowsOf() const
    {
        std::vector<T*> out;
        for (const Made& m : made_)
            if (T* t = dynamic_cast<T*>(m.window.get()))
                out.push_back(t);
        return out;
    }

    // The windows newest first, each slot emptied before its window goes
    // (the others still reach it as not made), then the splash, then the
    // lock. The program calls it first in its destructor, while it can
    // still answer its windows.
    void closeWindows();

private:
    struct Made {
        std::unique_ptr<ui::Form> window;
        std::function<void()> forget;
    };

    void adoptSplash(std::unique_ptr<SplashWindow> splash);

    Services services_;
    std::unique_ptr<ui::Application> app_;
    int exitCode_ = 0;
    bool lockHeld_ = false;
    SplashWindow* splash_ = nullptr;
    std::unique_ptr<SplashWindow> splashOwner_;
    std::vector<Made> made_;
};

// A main program as its entry and its tests drive it, over its shell. The
// program gives its entry texts, shows its splash and makes its windows in
// their fixed order (the main window first); its destructor closes the
// windows first thing, while it can still answer them as their siblings.
class ShellProgram : public Program, private EntryWindows {
public:
    // The entry up to the loop: lock, second-start question, splash and the
    // windows, then the main window shown as the loop starts. False when the
    // user stopped a second start (exit code 1, no window made) or when
    // creation failed (shown, exit code 1).
    bool start() final { return shell_.enter(texts_, *this); }
    // The exit code once the loop has ended: 1 for a stopped second start.
    int exitCode() const final { return shell_.exitCode(); }
    // Closing the program as the user would: closes the main window.
    void requestClose() final { shell_.requestClose(); }
    bool finished() const final { return shell_.finished(); }
    bool windowsCreated() const final { return shell_.mainWindow() != nullptr; }
    ui::Application& app() final { return shell_.app(); }
    Services& services() { return shell_.services(); }

protected:
    ShellProgram(Services services, EntryTexts texts) : shell_(std::move(services)), texts_(std::move(texts)) {}
    ProgramShell& shell() { return shell_; }
    const ProgramShell& shell() const { return shell_; }

private:
    ui::Form* mainForm() const final { return shell_.mainWindow(); }

    // Owns the windows; they go newest first.
    ProgramShell shell_;
    EntryTexts texts_;
};

} // namespace mirelo::app
