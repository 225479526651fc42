/*
 * Gives the shared splash window this edition's client size and its picture, the JPEG bytes built
 * into the program, handed over as a pointer with a length.
 */
#include "input-edition/tool_windows/splash_window.h"

#include <cstddef>

namespace mirelo::embedded {
extern const unsigned char inputSplashJpeg[];
extern const std::size_t inputSplashJpegSize;
} // namespace mirelo::embedded

namespace mirelo::input {

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen)
    : app::SplashWindow(app, screen, look())
{
}

app::SplashLook TForm12::look()
{
    return {kClientWidth, kClientHeight, {embedded::inputSplashJpeg, embedded::inputSplashJpegSize}};
}

} // namespace mirelo::input
