#pragma once
// What one display build is: the one value that lists every difference
// between the programs made on the display library, so that the program
// and its windows ask it rather than test which program they are.

#include "platform/app/program_shell.h"

#include <functional>
#include <memory>
#include <utility>

namespace mirelo::display {

class Tvesk2e;

// The windows a build makes of its own, with the main-window group that
// opens them; the program keeps them until its windows close.
class BuildWindows {
public:
    virtual ~BuildWindows() = default;
};

// Handed to a build's hook once the shared windows stand: it makes the
// build's windows, each a tool window of the main window, after the
// others and in the order asked.
class BuildWindowMaker {
public:
    BuildWindowMaker(app::ProgramShell& shell, Tvesk2e& main) : shell_(shell), main_(main) {}
    Tvesk2e& main() const { return main_; }
    // A tool window made with the application, the services, the main
    // window and any further arguments of its own.
    template <class W, class... Args>
    W& make(W*& slot, Args&&... args)
    {
        return shell_.make(slot, shell_.app(), shell_.services(), main_, std::forward<Args>(args)...);
    }

private:
    app::ProgramShell& shell_;
    Tvesk2e& main_;
};

struct DisplayBuild {
    // The build's own windows and the main-window group that opens them.
    std::function<std::unique_ptr<BuildWindows>(BuildWindowMaker&)> makeOwnWindows;
};

} // namespace mirelo::display
