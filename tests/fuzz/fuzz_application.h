#pragma once
// The widgets of a fuzzed program need an application object. Under the
// standalone driver one exists already; under libFuzzer the target makes
// it on first use, on the offscreen platform, and never destroys it.

#include "platform/web/web_browser.h"

#include <QApplication>

#include <cstdlib>

namespace mirelo::testing {

inline void ensureFuzzApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "mirelo-fuzz";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::keepWebBrowsersOnLoopback();
    ui::prepareWebBrowsers();
    new QApplication(argc, argv);
}

// The world a target runs its inputs in, made on first use and never
// destroyed: its widgets must not outlive the application object at exit.
template <typename World>
World& fuzzWorld()
{
    static World* w = [] {
        ensureFuzzApplication();
        return new World();
    }();
    return *w;
}

} // namespace mirelo::testing
