#pragma once
// The entry of every program of the suite: the Qt application, the real
// services, SIGTERM and SIGINT, and the loop. A main.cpp names its program
// and says how to build it.

#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <functional>
#include <memory>

namespace mirelo::app {

// A program as the entry drives it.
class Program {
public:
    virtual ~Program() = default;
    // The entry up to the loop. False when the program ends before the loop
    // (exitCode() tells with what).
    virtual bool start() = 0;
    virtual int exitCode() const = 0;
    // Closing as the user would (the main window's close).
    virtual void requestClose() = 0;
    virtual bool finished() const = 0;
    // Whether the program has made its windows (and with them its sockets).
    // Before that a signal ends it at once: there is nobody to tell.
    virtual bool windowsCreated() const = 0;
    virtual ui::Application& app() = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(Services)>;

// Exit code of the process. SIGTERM and SIGINT close the main window as the
// user would; while the program is still before its windows (a start-up
// question open) they end it at once with exit code 1.
int runProgram(int argc, char** argv, const char* applicationName, const ProgramFactory& make);

} // namespace mirelo::app
