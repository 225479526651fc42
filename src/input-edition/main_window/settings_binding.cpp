// The settings key table names its controls by form and control name; here
// those names meet this edition's windows, and the members the table names
// that are no controls are read and set. The binding (suite/settings/forms)
// finds the controls and sets them as the user would; a key whose window,
// control or member is not there is written empty and changes nothing when
// read.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/correction_sender_window.h"
#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"

namespace mirelo::input {

using settings::KeySpec;

ui::Form* Tvesk2e::SettingsForms::form(std::string_view window) const
{
    if (window == "Tvesk2e")
        return &w_;
    Siblings& p = w_.program();
    if (!p.toolWindowsCreated())
        return nullptr;
    if (window == "TForm2")
        return &p.eightPersonMonitorWindow();
    if (window == "TForm5")
        return &p.functionKeyMemoWindow();
    if (window == "TForm6")
        return &p.liaisonWindow();
    if (window == "TForm8")
        return &p.heldLinesMonitorWindow();
    if (window == "TForm11")
        return &p.templatePreRollWindow();
    if (window == "TForm14")
        return &p.subInputWindow();
    if (window == "TForm15")
        return &p.telopWindow();
    if (window == "TForm3")
        return &p.templatePreRollMonitorWindow();
    if (window == "TForm9")
        return &p.desktopCoverWindow();
    if (window == "TFmojikara")
        return &p.karaokeRemoteWindow();
    if (window == "TFip_list")
        return &p.internetWindow();
    if (window == "TFkakunin")
        return &p.checkPaletteWindow();
    if (window == "TF_slide_mae")
        return &p.slidePreRollSenderWindow();
    if (window == "TFshusei_moni")
        return &p.correctionMonitorWindow();
    if (window == "TF_teisei")
        return &p.correctionSenderWindow();
    return nullptr;
}

std::optional<int> Tvesk2e::SettingsForms::member(const KeySpec& k) const
{
    const std::string& m = k.control;
    const Tvesk2e& w = w_;
    if (k.window == "Tvesk2e") {
        if (m == "BaseScrollStep")
            return w.Screen.scroll().BaseStep;
        if (m == "ScreenMode")
            return w.Screen.scroll().ScreenMode;
        if (m == "InputLayout")
            return w.InputLayout;
        if (m == "SlideMarkerHeight")
            return w.SlideMarkerHeight;
        if (m == "BaseButtonHeight")
            return w.BaseButtonHeight;
        if (m == "ColorDialog6")
            return w.ColorDialog6.Color;
        if (m == "Splitter1")
            return w.Splitter1->color();
        if (m == "Splitter2")
            return w.Splitter2->color();
        // The input part holds the composition colours the others copy.
        if (m == "CompositionTextColour")
            return w.RichEdit1->compositionColours()[1].text;
        if (m == "CompositionBackColour")
            return w.RichEdit1->compositionColours()[1].background;
        if (m == "ChannelIndex")
            return w.ComboBox2->ItemIndex();
        if (m == "InputGroup")
            return w.MemberTable.InputGroup;
        // The reading form: 3 hiragana, 2 katakana, 1 half-width katakana.
        if (m == "ReadingForm")
            return w.RadioButton3->Checked() ? 3 : w.RadioButton2->Checked() ? 2 : 1;
        return std::nullopt;
    }
    // The periodic liaison message is never carried on from a file: a PC
    // that loads one must not start sending on its own.
    if (!w.program().toolWindowsCreated())
        return std::nullopt;
    Siblings& p = w.program();
    if (k.window == "TForm6" && m == "CheckBox2")
        return 0;
    if (k.window == "TForm6" && m == "ColorDialog1")
        return p.liaisonWindow().ColorDialog1.Color;
    // The file holds the colour the drawing image paints with.
    if (k.window == "TForm15" && m == "ColorDialog1")
        return p.telopWindow().Image2->Picture().Canvas().Brush.Color;
    if (k.window == "TFmojikara" && m == "ColorDialog1")
        return p.karaokeRemoteWindow().ColorDialog1.Color;
    if (k.window == "TF_slide_mae" && m == "ColorDialog1")
        return p.slidePreRollSenderWindow().ColorDialog1.Color;
    if (k.window == "TF_slide_mae" && m == "ColorDialog2")
        return p.slidePreRollSenderWindow().ColorDialog2.Color;
    if (k.window == "TF_teisei")
        return correction::choiceMember(p.correctionSenderWindow().flow(), m);
    return std::nullopt;
}

void Tvesk2e::SettingsForms::setMember(const KeySpec& k, int v)
{
    const std::string& m = k.control;
    Tvesk2e& w = w_;
    if (k.window != "Tvesk2e") {
        setToolWindowMember(k, v);
        return;
    }
    if (m == "BaseScrollStep") {
        // The step box carries the base step in: its own reaction takes it.
        w.Edit9->setText(text::intToStr(v));
    } else if (m == "ScreenMode") {
        w.Screen.scroll().ScreenMode = v;
    } else if (m == "InputLayout") {
        w.InputLayout = v;
    } else if (m == "SlideMarkerHeight") {
        w.SlideMarkerHeight = v;
    } else if (m == "BaseButtonHeight") {
        w.BaseButtonHeight = v;
    } else if (m == "ColorDialog6") {
        w.ColorDialog6.Color = v;
    } else if (m == "Splitter1" || m == "Splitter2") {
        // One colour for the slide marker of both windows that have one.
        const bool first = m == "Splitter1";
        (first ? w.Splitter1 : w.Splitter2)->setColor(v);
        if (w.program().toolWindowsCreated()) {
            TForm14& sub = w.program().subInputWindow();
            (first ? sub.Splitter1 : sub.Splitter2)->setColor(v);
        }
    } else if (m == "CompositionTextColour" || m == "CompositionBackColour") {
        ui::RichEdit::CompositionColours colours = w.RichEdit1->compositionColours();
        if (m == "CompositionTextColour")
            colours[1].text = v;
        else
            colours[1].background = v;
        w.RichEdit1->setCompositionColours(colours);
        w.RichEdit2->setCompositionColours(colours);
    } else if (m == "ReadingForm") {
        // Any other value is the half-width form.
        (v == 3 ? w.RadioButton3 : v == 2 ? w.RadioButton2 : w.RadioButton1)->setChecked(true);
    }
}

void Tvesk2e::SettingsForms::setToolWindowMember(const KeySpec& k, int v)
{
    const std::string& m = k.control;
    if (!w_.program().toolWindowsCreated())
        return;
    Siblings& p = w_.program();
    if (k.window == "TForm6" && m == "ColorDialog1") {
        p.liaisonWindow().ColorDialog1.Color = v;
    } else if (k.window == "TForm15" && m == "ColorDialog1") {
        p.telopWindow().ApplyBackColour(v);
    } else if (k.window == "TFmojikara" && m == "ColorDialog1") {
        p.karaokeRemoteWindow().ColorDialog1.Color = v;
    } else if (k.window == "TF_slide_mae" && (m == "ColorDialog1" || m == "ColorDialog2")) {
        TF_slide_mae& slides = p.slidePreRollSenderWindow();
        (m == "ColorDialog1" ? slides.ColorDialog1 : slides.ColorDialog2).Color = v;
        slides.SelectSlideRoll();
    } else if (k.window == "TF_teisei") {
        correction::setChoiceMember(p.correctionSenderWindow().flow(), m, v);
    }
}

} // namespace mirelo::input
