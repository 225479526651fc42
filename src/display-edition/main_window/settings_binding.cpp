// The settings key table names its controls by form and control name; here
// those names meet this edition's windows, and the members the table names
// that are no controls are read and set. The binding (suite/settings/forms)
// finds the controls and sets them as the user would.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using settings::KeySpec;
using text::intToStr;

// Turns the window and control names of a settings key into this edition's live objects. form()
// gives the window to search for a control, while member() and setMember() read and write, as
// integers, the values that belong to no control. All three answer for the main window at once,
// but for the tool windows only after the program has made them. A name not matched here goes to
// the build's own windows, if there are any.
ui::Form* Tvesk2e::SettingsForms::form(std::string_view window) const
{
    if (window == "Tvesk2e")
        return &w_;
    Siblings& program = w_.program();
    // The window accessors return references and so cannot say that a window is missing. This test
    // has to stay ahead of them.
    if (!program.toolWindowsCreated())
        return nullptr;
    if (window == "TForm2")
        return &program.eightPersonMonitorWindow();
    if (window == "TForm5")
        return &program.functionKeyMemoWindow();
    if (window == "TForm6")
        return &program.liaisonWindow();
    if (window == "TForm7")
        return &program.karaokeRemoteWindow();
    if (window == "TForm3")
        return &program.slidePreRollWindow();
    if (window == "TFsub_disp")
        return &program.secondMonitorWindow();
    if (window == "TFpad_input")
        return &program.handwritingPadWindow();
    if (window == "TForm15")
        return &program.telopWindow();
    if (window == "TF_rubi")
        return &program.rubySenderWindow();
    // A window of the build's own.
    if (const BuildWindows* own = program.buildWindows())
        return own->settingsForm(window);
    return nullptr;
}

// Members the table names that are no controls: their value as an integer,
// and the way to set it.
std::optional<int> Tvesk2e::SettingsForms::member(const KeySpec& k) const
{
    const std::string& m = k.control;
    const Tvesk2e& w = w_;
    Siblings& program = w.program();
    if (k.window == "Tvesk2e") {
        if (m == "BaseStep")
            return w.Screen.scroll().BaseStep;
        if (m == "InputterCount")
            return w.InputterCount;
        if (m == "ScreenMode")
            return w.Screen.scroll().ScreenMode;
        if (m == "ColorDialog6")
            return w.ColorDialog6.Color;
        if (m == "ColorDialog8")
            return w.ColorDialog8.Color;
        if (m == "ChannelIndex")
            return w.ComboBox2->ItemIndex();
        if (m == "InputGroup")
            return w.MemberTable.InputGroup;
        // An unmatched name under the main window ends here, so the build's own windows are never
        // asked about "Tvesk2e".
        return std::nullopt;
    }
    // No value is given rather than 0, because 0 is a real colour (black) and would read as a
    // setting.
    if (!program.toolWindowsCreated())
        return std::nullopt;
    // Several windows have a ColorDialog1, so the window name must be tested together with the
    // control name.
    if (k.window == "TForm6" && m == "ColorDialog1")
        return program.liaisonWindow().ColorDialog1.Color;
    if (k.window == "TForm7" && m == "ColorDialog1")
        return program.karaokeRemoteWindow().ColorDialog1.Color;
    if (k.window == "TForm7" && m == "ColorDialog2")
        return program.karaokeRemoteWindow().ColorDialog2.Color;
    if (k.window == "TForm15" && m == "ColorDialog1")
        return program.telopWindow().ColorDialog1.Color;
    // Reached also for a known tool window whose control name matched nothing above, such as
    // "TForm6" with another name.
    if (const BuildWindows* own = program.buildWindows())
        return own->member(k);
    return std::nullopt;
}

// Returns nothing, so a caller cannot tell a value that was set from one that was dropped.
void Tvesk2e::SettingsForms::setMember(const KeySpec& k, int v)
{
    const std::string& m = k.control;
    Tvesk2e& w = w_;
    Siblings& program = w.program();
    if (k.window == "Tvesk2e") {
        // The step box carries the base step in: its own reaction takes it.
        if (m == "BaseStep")
            w.Edit9->setText(intToStr(v));
        else if (m == "InputterCount")
            w.InputterCount = v;
        else if (m == "ScreenMode")
            w.Screen.scroll().ScreenMode = v;
        else if (m == "ColorDialog6")
            w.ColorDialog6.Color = v;
        else if (m == "ColorDialog8")
            w.ColorDialog8.Color = v;
        // ChannelIndex and InputGroup can be read through member() but have no branch above, so a
        // value for them ends here without effect. The factory defaults change the channel box and
        // InputGroup directly instead.
        return;
    }
    // A value that comes before the tool windows exist is dropped, not kept for later. It must be
    // set again once they are made.
    if (!program.toolWindowsCreated())
        return;
    // The colour goes straight into the dialog's field. No control's change handler runs, unlike
    // BaseStep above, where a 3 is written as the text "3" into Edit9.
    if (k.window == "TForm6" && m == "ColorDialog1")
        program.liaisonWindow().ColorDialog1.Color = v;
    else if (k.window == "TForm7" && m == "ColorDialog1")
        program.karaokeRemoteWindow().ColorDialog1.Color = v;
    else if (k.window == "TForm7" && m == "ColorDialog2")
        program.karaokeRemoteWindow().ColorDialog2.Color = v;
    else if (k.window == "TForm15" && m == "ColorDialog1")
        program.telopWindow().ColorDialog1.Color = v;
    else if (BuildWindows* own = program.buildWindows())
        own->setMember(k, v);
}

} // namespace mirelo::display
