/*
 * Gives the shared splash window its client size and a JPEG built into the program; look() is
 * static, so the constructor can call it before the base exists.
 */
#include "display-edition/tool_windows/splash_window.h"

#include <cstddef>

namespace mirelo::embedded {
extern const unsigned char displaySplashJpeg[];
extern const std::size_t displaySplashJpegSize;
} // namespace mirelo::embedded

namespace mirelo::display {

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen)
    : app::SplashWindow(app, screen, look())
{
}

app::SplashLook TForm12::look()
{
    return {kClientWidth, kClientHeight, {embedded::displaySplashJpeg, embedded::displaySplashJpegSize}};
}

} // namespace mirelo::display
