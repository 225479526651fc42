#pragma once
// The entry of a benchmark whose code draws or makes widgets: the Qt
// application it needs (App: QGuiApplication or QApplication) on the
// offscreen platform unless told otherwise; no window is ever shown.
#include "platform/web/web_browser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace mirelo::testing {

template <typename App>
int runQtBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::keepWebBrowsersOnLoopback();
    ui::prepareWebBrowsers();
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace mirelo::testing
