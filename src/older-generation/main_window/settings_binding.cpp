// The settings applier and the key table's binding over this window and
// its tool windows.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/check_palette_window.h"
#include "older-generation/tool_windows/desktop_cover_window.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "older-generation/tool_windows/function_key_memo_window.h"
#include "older-generation/tool_windows/input_status_window.h"
#include "older-generation/tool_windows/karaoke_remote_window.h"
#include "older-generation/tool_windows/liaison_window.h"
#include "older-generation/tool_windows/manuscript_pre_roll_window.h"
#include "older-generation/tool_windows/practice_remote_window.h"
#include "older-generation/tool_windows/scroll_remote_window.h"
#include "older-generation/tool_windows/sub_input_window.h"
#include "older-generation/tool_windows/telop_window.h"
#include "older-generation/tool_windows/template_pre_roll_window.h"
#include "suite/settings/settings_file.h"

#include <exception>

namespace mirelo::older {

ui::Form* Tvesk2e::SettingsSteps::form(std::string_view window) const
{
    if (window == "Tvesk2e")
        return &w_;
    const Siblings& p = w_.program();
    if (!p.toolWindowsCreated())
        return nullptr;
    if (window == "TForm2")
        return &p.eightPersonMonitorWindow();
    if (window == "TForm3")
        return &p.scrollRemoteWindow();
    if (window == "TForm4")
        return &p.practiceRemoteWindow();
    if (window == "TForm5")
        return &p.functionKeyMemoWindow();
    if (window == "TForm6")
        return &p.liaisonWindow();
    if (window == "TForm7")
        return &p.karaokeRemoteWindow();
    if (window == "TForm8")
        return &p.checkPaletteWindow();
    if (window == "TForm9")
        return &p.desktopCoverWindow();
    if (window == "TForm10")
        return &p.manuscriptPreRollWindow();
    if (window == "TForm11")
        return &p.templatePreRollWindow();
    if (window == "TForm13")
        return &p.inputStatusWindow();
    if (window == "TForm14")
        return &p.subInputWindow();
    if (window == "TForm15")
        return &p.telopWindow();
    return nullptr;
}

std::optional<int> Tvesk2e::SettingsSteps::member(const settings::KeySpec&) const { return std::nullopt; }
void Tvesk2e::SettingsSteps::setMember(const settings::KeySpec&, int) {}

std::size_t Tvesk2e::SettingsSteps::lineCount() const { return static_cast<std::size_t>(w_.SettingsMemo->lineCount()); }
std::string Tvesk2e::SettingsSteps::line(std::size_t index) const { return w_.SettingsMemo->lines()[index]; }
void Tvesk2e::SettingsSteps::takeLines(std::span<const std::string> lines)
{
    w_.SettingsMemo->setText(settings::joinFileLines(lines));
}

settings::ApplyStep Tvesk2e::SettingsSteps::apply(const settings::KeySpec& k, const std::string& value)
{
    w_.SettingsBinding.setValue(k, value);
    return settings::ApplyStep::Next;
}

settings::ScreenArea Tvesk2e::SettingsSteps::screenArea() const
{
    const app::ScreenRect r = w_.services().screens.desktop().available();
    return {r.left, r.top, r.width, r.height};
}

// A line that is no number stops the application with the run time's
// conversion error, as the application shows it.
void Tvesk2e::SettingsSteps::stoppedAt(std::exception_ptr error) { std::rethrow_exception(error); }

} // namespace mirelo::older
