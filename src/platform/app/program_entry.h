#pragma once
// The entry every program of the suite runs up to its loop: one main
// program per PC unless the user wants two, the splash before any other
// window, the windows in the edition's fixed order, and the main window
// shown as the loop starts. The edition gives its texts and its windows.

#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <string>

namespace mirelo::app {

// What the entry says, in CP932, and the lock it takes.
struct EntryTexts {
    std::string lockName;
    // Asked when the lock is taken already: "Yes" stops the start.
    std::string secondStartQuestion;
    // Shown when the user goes on with a second start.
    std::string secondStartNotice;
};

// The windows of an edition, as the entry makes them.
class EntryWindows {
public:
    virtual ~EntryWindows() = default;
    // The splash, painted at once; it frees itself when it closes.
    virtual void showSplash() = 0;
    // Every window in the edition's fixed order, the main window first: it
    // becomes the application's main form before any other window exists.
    virtual void createWindows() = 0;
    // The main window; null while it is not made.
    virtual ui::Form* mainForm() const = 0;
};

enum class EntryOutcome {
    Started,            // the loop may run
    SecondStartStopped, // the user stopped a second start: no window made
    CreationFailed,     // an exception escaped creation: shown, application terminated
};

struct EntryResult {
    EntryOutcome outcome = EntryOutcome::Started;
    // Whether this instance holds the lock (release it when the program ends).
    bool lockHeld = false;
    int exitCode() const { return outcome == EntryOutcome::Started ? 0 : 1; }
};

EntryResult enterProgram(Services& services, ui::Application& app, const EntryTexts& texts, EntryWindows& windows);

} // namespace mirelo::app
