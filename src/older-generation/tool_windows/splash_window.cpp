/*
 * Feeds the build's size and picture to the shared splash window and closes it from a timer.
 */
#include "older-generation/tool_windows/splash_window.h"

namespace mirelo::older {

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen, const OlderBuild& build)
    : app::SplashWindow(app, screen, look(build))
{
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", kCloseAfterMs, true);
    Timer1->OnTimer = [this]() { Timer1Timer(); };
}

// Static because the constructor calls it before the base is built.
app::SplashLook TForm12::look(const OlderBuild& build)
{
    return {build.splash.clientWidth, build.splash.clientHeight, build.splash.picture(), false};
}

void TForm12::Timer1Timer()
{
    Timer1->setInterval(0);
    // Closing frees the window, so it comes last.
    Close();
}

} // namespace mirelo::older
