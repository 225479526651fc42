#pragma once
// The input edition's splash: the suite's start-up window with this
// edition's picture (splash.jpg beside this file, built into the program).

#include "platform/app/splash_window.h"

namespace mirelo::input {

class TForm12 final : public app::SplashWindow {
public:
    TForm12(ui::Application& app, const app::ScreenGeometry& screen);
    static constexpr int kClientWidth = 286;
    static constexpr int kClientHeight = 179;
    static app::SplashLook look();
};

} // namespace mirelo::input
