#pragma once
// The application object of one program: its loop (scheduler), its dialogs
// and the handler trampoline through which every event handler runs, so an
// exception is shown as the application shows it and never unwinds through
// Qt's loop.

#include "platform/sys/scheduler.h"
#include "platform/ui/dialogs.h"

#include <exception>
#include <functional>

namespace mirelo::ui {

class Form;

class Application {
public:
    // Also installs itself as the scheduler's exception handler.
    Application(sys::Scheduler& scheduler, Dialogs& dialogs);
    ~Application();

    sys::Scheduler& scheduler() { return scheduler_; }
    Dialogs& dialogs() { return dialogs_; }

    // Runs a handler; an exception is shown (CP932 message of ConvertError and
    // SocketError as they are, other exceptions by what()) and swallowed.
    void runHandler(const std::function<void()>& handler);
    void showException(std::exception_ptr e);
    // The message showException shows for it (empty for none).
    static std::string exceptionText(std::exception_ptr e);

    // Application.ProcessMessages: runs pending events of the loop in use.
    void processMessages();

    // The first form created becomes the main form; closing it ends the
    // program (Terminate).
    Form* mainForm() const { return mainForm_; }
    void setMainForm(Form* f) { mainForm_ = f; }
    void terminate(int exitCode = 0);
    bool terminated() const { return terminated_; }
    // Whether one of the program's windows is the desktop's active window:
    // the focus may then move between them, as it never moves from another
    // program.
    bool hasActiveWindow() const;

private:
    sys::Scheduler& scheduler_;
    Dialogs& dialogs_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

} // namespace mirelo::ui
