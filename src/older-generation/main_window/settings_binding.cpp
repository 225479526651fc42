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

// The exact window name picks the form that owns a table entry's control. A null answer has two
// causes: a name with no branch here, such as TForm12, or a tool window asked for before the tool
// windows exist.
ui::Form* Tvesk2e::SettingsSteps::form(std::string_view window) const
{
    if (window == "Tvesk2e")
        return &w_;
    const Siblings& p = w_.program();
    // The main window is answered before this test because the program makes the tool windows
    // after it. Its own settings can be reached early, while the accessors below must not be
    // called until their windows are there.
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

// Members the table names that are no controls: their value as an integer,
// and the way to set it.
std::optional<int> Tvesk2e::SettingsSteps::member(const settings::KeySpec& k) const
{
    const std::string& m = k.control;
    const Tvesk2e& w = w_;
    if (k.window == "Tvesk2e") {
        if (m == "BaseScrollStep")
            return w.Screen.scroll().BaseStep;
        if (m == "InputterMode")
            return w.InputterMode;
        if (m == "ScreenMode")
            return w.Screen.scroll().ScreenMode;
        if (m == "MarkerHeight")
            return w.MarkerHeight;
        if (m == "MarkerButtonHeight")
            return w.MarkerButtonHeight;
        // The input box's composition look, its entry 1.
        if (m == "CompositionText")
            return static_cast<int>(w.RichEdit1->compositionColours()[1].text);
        if (m == "CompositionBack")
            return static_cast<int>(w.RichEdit1->compositionColours()[1].background);
        // No value means that the name is no member of this window, which differs from a member
        // whose value is 0.
        return std::nullopt;
    }
    return std::nullopt;
}

// Counterpart of member(): both need the same names, or a value that can be read could not be put
// back. An unlisted name or another window changes nothing and raises no error. BaseScrollStep may
// come out altered, since Edit9Change works on the text: with a spacing of 24, a value of 0
// becomes 1.
void Tvesk2e::SettingsSteps::setMember(const settings::KeySpec& k, int v)
{
    const std::string& m = k.control;
    Tvesk2e& w = w_;
    if (k.window != "Tvesk2e")
        return;
    // The step box carries the base step in: its own reaction takes it.
    if (m == "BaseScrollStep")
        w.Edit9->setText(text::intToStr(v));
    else if (m == "InputterMode")
        w.InputterMode = v;
    else if (m == "ScreenMode")
        w.Screen.scroll().ScreenMode = v;
    else if (m == "MarkerHeight")
        w.MarkerHeight = v;
    else if (m == "MarkerButtonHeight")
        w.MarkerButtonHeight = v;
    else if (m == "CompositionText" || m == "CompositionBack") {
        // Text and background arrive as two separate keys but are set together. Changing one half
        // of entry 1 in a local copy and writing the whole set back keeps the other half and the
        // other entries, so the two keys may come in either order.
        ui::RichEdit::CompositionColours colours = w.RichEdit1->compositionColours();
        (m == "CompositionText" ? colours[1].text : colours[1].background) = static_cast<ui::Color>(v);
        w.RichEdit1->setCompositionColours(colours);
    }
}

std::size_t Tvesk2e::SettingsSteps::lineCount() const { return static_cast<std::size_t>(w_.SettingsMemo->lineCount()); }
// The index must be below lineCount(); it is not checked here.
std::string Tvesk2e::SettingsSteps::line(std::size_t index) const { return w_.SettingsMemo->lines()[index]; }
// Replaces the whole memo with one setText, so a line count or index taken before the call need
// not hold after it.
void Tvesk2e::SettingsSteps::takeLines(std::span<const std::string> lines)
{
    w_.SettingsMemo->setText(settings::joinFileLines(lines));
}

// Three keys do more than fill a control, and the rest go through the binding. For key 137 with
// value 3, a BaseStep of 2 and an AccelFactor of 4, ApplyScrollBoost puts 3 in the box of key 139
// and 2 * 4 * 3 = 24 in the step box, if the scroll's bound allows it. Of these branches, key 271
// is the one that can answer End, when its picture cannot be loaded.
settings::ApplyStep Tvesk2e::SettingsSteps::apply(const settings::KeySpec& k, const std::string& value)
{
    switch (k.key) {
    case 137:
        return w_.ApplyScrollBoost(value);
    case 166:
        w_.ApplyOwnName(value);
        return settings::ApplyStep::Next;
    case 271:
        return w_.ApplyCoverPictureName(value);
    default:
        w_.SettingsBinding.setValue(k, value);
        return settings::ApplyStep::Next;
    }
}

settings::ScreenArea Tvesk2e::SettingsSteps::screenArea() const
{
    // The area is passed on as a corner with width and height, not as right and bottom edges.
    const app::ScreenRect r = w_.services().screens.desktop().available();
    return {r.left, r.top, r.width, r.height};
}

// A line that is no number stops the application with the run time's
// conversion error, shown once as the application shows it; the callers'
// own steps after the application still run.
void Tvesk2e::SettingsSteps::stoppedAt(std::exception_ptr error) { w_.app().showException(error); }

void Tvesk2e::SettingsSteps::wrongHeader() { w_.Explanation->appendLine(settings::wrongVersionText()); }

// A number this program has no setting or command for, as the line wrote it.
void Tvesk2e::SettingsSteps::unknownKey(const std::string& keyField, const std::string& value)
{
    // Key field 999 with value 5 is shown as "999:5".
    w_.Explanation->appendLine(keyField + ":" + value);
}

} // namespace mirelo::older
