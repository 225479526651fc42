#pragma once
// The picture shown while the program starts: borderless, on top, centred,
// white, with a small close button. Closing it frees it.

#include "platform/app/services.h"
#include "platform/ui/controls.h"

#include <functional>

namespace mirelo::display {

class TForm12 final : public ui::Form {
public:
    // Centred on the primary screen.
    TForm12(ui::Application& app, const app::ScreenGeometry& screen);
    ui::Button* closeButton = nullptr; // "×"
    // Called once when the window has closed, by its button or by the
    // start-up timer; the owner then frees it.
    std::function<void()> onClosed;
    // Paints it at once (before any other window exists).
    void showNow();
};

} // namespace mirelo::display
