#pragma once
// The part of a main window's view of the windows beside it that every
// program has: the splash and its tool windows. Each edition's narrow
// sibling interface adds its own windows by name.

#include "platform/app/splash_window.h"

#include <vector>

namespace mirelo::app {

template <class Tool>
class SiblingWindows {
public:
    // Null once the splash has closed (it frees itself).
    virtual SplashWindow* splash() const = 0;
    // Whether the tool windows exist yet: the main window's creation and
    // start-up run before them.
    virtual bool toolWindowsCreated() const = 0;
    // The tool windows made so far, in their creation order.
    virtual std::vector<Tool*> toolWindows() const = 0;

protected:
    ~SiblingWindows() = default;
};

} // namespace mirelo::app
