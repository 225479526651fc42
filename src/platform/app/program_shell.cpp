#include "platform/app/program_shell.h"

namespace mirelo::app {

ProgramShell::ProgramShell(Services services)
    : services_(std::move(services)), app_(std::make_unique<ui::Application>(services_.scheduler, services_.dialogs))
{
}

ProgramShell::~ProgramShell() { closeWindows(); }

bool ProgramShell::enter(const EntryTexts& texts, EntryWindows& windows)
{
    const EntryResult entry = enterProgram(services_, *app_, texts, windows);
    lockHeld_ = entry.lockHeld;
    exitCode_ = entry.exitCode();
    return entry.outcome == EntryOutcome::Started;
}

void ProgramShell::adoptSplash(std::unique_ptr<SplashWindow> splash)
{
    splashOwner_ = std::move(splash);
    splash_ = splashOwner_.get();
    splash_->onClosed = [this]() {
        splash_ = nullptr;
        // Freed once its own handler has returned.
        app_->scheduler().post([this]() { splashOwner_.reset(); });
    };
    splash_->showNow();
}

void ProgramShell::closeWindows()
{
    while (!made_.empty()) {
        // Out of the list first: a window that goes may still ask for the
        // ones made before it, never for itself.
        Made last = std::move(made_.back());
        made_.pop_back();
        last.forget();
        last.window.reset();
    }
    splash_ = nullptr;
    splashOwner_.reset();
    if (lockHeld_) {
        services_.lock.release();
        lockHeld_ = false;
    }
}

} // namespace mirelo::app
