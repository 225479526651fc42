#include "platform/app/program_entry.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog_owner.h"

#include <exception>

namespace mirelo::app {

EntryResult enterProgram(Services& services, ui::Application& app, const EntryTexts& texts, EntryWindows& windows)
{
    EntryResult result;
    // Every running copy holds the lock, this one too when it goes on
    // after the question: a later start must ask as long as any copy runs.
    const bool alone = services.lock.acquire(texts.lockName);
    result.lockHeld = true;
    if (!alone) {
        const ui::MsgResult answer =
            services.dialogs.messageBox(texts.secondStartQuestion, {}, ui::MsgButtons::YesNo, ui::MsgIcon::Question);
        if (answer == ui::MsgResult::Yes) {
            services.lock.release();
            result.lockHeld = false;
            result.outcome = EntryOutcome::SecondStartStopped;
            return result;
        }
        services.dialogs.showMessage(texts.secondStartNotice);
    }

    windows.showSplash();

    // An exception that escapes creation is shown and ends the program.
    try {
        windows.createWindows();
    } catch (...) {
        app.showException(std::current_exception());
        result.outcome = EntryOutcome::CreationFailed;
        app.terminate(result.exitCode());
        return result;
    }
    // The loop's start shows the main form, even when creation stopped
    // early: the user must be able to fix what stopped it.
    ui::Form* main = windows.mainForm();
    // Boxes shown while the splash has the focus go over the main window.
    if (main && main->widget())
        ui::markMainWindow(*main->widget());
    if (main && !main->closed() && !main->Visible())
        main->Show();
    // A folder that cannot take the program's files is told once, as soon
    // as the loop runs: the program goes on (its sockets answer and its
    // start-up timer runs while the box is open), but keeps nothing.
    if (!services.programFolderProblem.empty())
        services.scheduler.post([&dialogs = services.dialogs, text = services.programFolderProblem]() {
            dialogs.showMessage(text);
        });
    return result;
}

} // namespace mirelo::app
