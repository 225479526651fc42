#pragma once
// What every main program of the suite holds around its windows: its
// services and application, the instance lock taken by the entry, the
// splash, and the windows it made, which go newest first (a tool window
// holds a reference to the main window and may reach the ones made before
// it), then the splash, then the lock.

#include "platform/app/program_entry.h"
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

    // The splash of type S, made from the application and the primary
    // screen and painted at once. It frees itself when it closes.
    template <class S>
    void showSplash()
    {
        adoptSplash(std::make_unique<S>(*app_, services_.screens.primary()));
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

} // namespace mirelo::app
