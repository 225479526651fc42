#pragma once
// The display edition's splash: the suite's start-up picture with its title.

#include "platform/app/splash_window.h"

namespace mirelo::display {

class TForm12 final : public app::SplashWindow {
public:
    TForm12(ui::Application& app, const app::ScreenGeometry& screen);
};

} // namespace mirelo::display
