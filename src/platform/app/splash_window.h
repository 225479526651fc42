#pragma once
// The picture every program of the suite shows while it starts: borderless,
// on top, centred, white, with the program's title and a small close
// button. Closing it frees it (its owner does, told by onClosed).

#include "platform/app/services.h"
#include "platform/ui/controls.h"

#include <functional>
#include <string>

namespace mirelo::app {

class SplashWindow : public ui::Form {
public:
    // Centred on the primary screen; the title in CP932.
    SplashWindow(ui::Application& app, const ScreenGeometry& screen, const std::string& title);
    ui::Button* closeButton = nullptr; // "×"
    // Called once when the window has closed, by its button or by the
    // start-up timer; the owner then frees it.
    std::function<void()> onClosed;
    // Paints it at once (before any other window exists).
    void showNow();
};

} // namespace mirelo::app
