#pragma once
// SplashWindow (TForm12): the older generation's start-up window, the
// suite's splash closing itself after 5000 ms by its own timer. Its picture
// and size are still the plain shell's.

#include "platform/app/splash_window.h"

namespace mirelo::older {

class TForm12 final : public app::SplashWindow {
public:
    TForm12(ui::Application& app, const app::ScreenGeometry& screen);
    static constexpr int kClientWidth = 289;
    static constexpr int kClientHeight = 239;
    static constexpr int kCloseAfterMs = 5000;
    ui::Timer* Timer1 = nullptr;
};

} // namespace mirelo::older
