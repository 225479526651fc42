#include "display-edition/tool_windows/splash_window.h"

#include "platform/text/cp932.h"

namespace mirelo::display {

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen)
    : app::SplashWindow(app, screen, text::sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"))
{
}

} // namespace mirelo::display
