#include "older-generation/tool_windows/splash_window.h"

namespace mirelo::older {

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen)
    : app::SplashWindow(app, screen, {kClientWidth, kClientHeight, {}})
{
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", kCloseAfterMs, true);
    Timer1->OnTimer = [this]() {
        Timer1->setInterval(0);
        Close();
    };
}

} // namespace mirelo::older
