#pragma once
// SplashWindow (TForm12): the older generation's start-up window, the
// suite's splash without a close button, at the size of its build with the
// build's own picture; it closes itself after 5000 ms by its own timer, and
// closing frees it.

#include "older-generation/older_build.h"
#include "platform/app/splash_window.h"

namespace mirelo::older {

class TForm12 final : public app::SplashWindow {
public:
    TForm12(ui::Application& app, const app::ScreenGeometry& screen, const OlderBuild& build);
    static app::SplashLook look(const OlderBuild& build);
    static constexpr int kCloseAfterMs = 5000;
    ui::Timer* Timer1 = nullptr;
    void Timer1Timer();
};

} // namespace mirelo::older
