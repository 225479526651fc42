#pragma once
// The picture every program of the suite shows while it starts: borderless,
// on top, centred, white, its client area filled by the edition's own
// picture, with a small close button "×" at the top right that Tab never
// reaches. Closing it frees it (its owner does, told by onClosed).

#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace mirelo::app {

// An edition's splash: the size of its client area, the JPEG built into
// the program that fills it, and whether it has the close button (a splash
// without one only closes itself).
struct SplashLook {
    int clientWidth = 0;
    int clientHeight = 0;
    std::span<const unsigned char> jpeg;
    bool closeButton = true;
};

class SplashWindow : public ui::Form {
public:
    // Centred on the primary screen.
    SplashWindow(ui::Application& app, const ScreenGeometry& screen, const SplashLook& look);
    ui::Image* Image1 = nullptr;       // the picture
    ui::Button* closeButton = nullptr; // "×", null in a look without it
    // The close button's size and type, in pixels.
    static constexpr int kCloseButtonSize = 12;
    static constexpr int kCloseButtonFontPixels = 9;
    // Called once when the window has closed, by its button or by the
    // start-up timer; the owner then frees it.
    std::function<void()> onClosed;
    // Paints it at once (before any other window exists).
    void showNow();

private:
    void makeCloseButton();
};

} // namespace mirelo::app
