// The desktop the settings' sizes and places are bounded to, and the line
// the explanation page gets for a value cut to its bound.
#include "input-edition/main_window/main_window.h"

#include "suite/settings/settings_file.h"

namespace mirelo::input {

settings::ScreenArea Tvesk2e::SettingsEffects::screenArea() const
{
    const app::ScreenGeometry d = w_.services().screens.desktop();
    return {d.left, d.top, d.width, d.height};
}

void Tvesk2e::SettingsEffects::valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut)
{
    w_.AppendExplanationLog(settings::settingsFileTag(), settings::valueCutText(k.key, value, cut));
}

} // namespace mirelo::input
