#pragma once
// The display edition's splash: the suite's start-up window with this
// edition's picture (splash.jpg beside this file, built into the program).

#include "platform/app/splash_window.h"

namespace mirelo::display {

class TForm12 final : public app::SplashWindow {
public:
    TForm12(ui::Application& app, const app::ScreenGeometry& screen);
    static constexpr int kClientWidth = 287;
    static constexpr int kClientHeight = 180;
    static app::SplashLook look();
};

} // namespace mirelo::display
