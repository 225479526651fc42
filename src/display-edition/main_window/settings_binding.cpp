// The settings key table names its controls by form and control name; here
// those names meet this edition's windows. A key's value is read off its
// control for the writer and set on it for the applier the way the user
// would set it, so the control's own reaction runs, once, and only when the
// value really changes.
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
#include "platform/ui/image.h"
#include "platform/ui/track_bar.h"

namespace mirelo::display {

using settings::KeySpec;
using settings::Property;
using settings::ValueForm;
using text::intToStr;

namespace {

ui::Control* findByName(ui::Control& root, const std::string& name)
{
    for (const std::unique_ptr<ui::Control>& child : root.children()) {
        if (child->Name() == name)
            return child.get();
        if (ui::Control* found = findByName(*child, name))
            return found;
    }
    return nullptr;
}

// The font a key's control draws with: an image's is its canvas's.
ui::FontSpec fontOf(const ui::Control& c)
{
    if (const auto* image = dynamic_cast<const ui::Image*>(&c))
        return image->Picture().Canvas().Font;
    return c.font();
}

void setFontOf(ui::Control& c, const ui::FontSpec& f)
{
    if (auto* image = dynamic_cast<ui::Image*>(&c)) {
        image->Picture().Canvas().Font = f;
        return;
    }
    c.setFont(f);
}

bool& styleBit(ui::FontSpec& f, Property p)
{
    if (p == Property::FontBold)
        return f.Bold;
    if (p == Property::FontItalic)
        return f.Italic;
    return f.Underline;
}

} // namespace

ui::Form* Tvesk2e::settingsForm(const std::string& window) const
{
    if (window == "Tvesk2e")
        return const_cast<Tvesk2e*>(this);
    if (!program_.toolWindowsCreated())
        return nullptr;
    if (window == "TForm2")
        return &program_.eightPersonMonitorWindow();
    if (window == "TForm5")
        return &program_.functionKeyMemoWindow();
    if (window == "TForm6")
        return &program_.liaisonWindow();
    if (window == "TForm7")
        return &program_.karaokeRemoteWindow();
    if (window == "TForm3")
        return &program_.slidePreRollWindow();
    if (window == "TFsub_disp")
        return &program_.secondMonitorWindow();
    if (window == "TFpad_input")
        return &program_.handwritingPadWindow();
    if (window == "TForm15")
        return &program_.telopWindow();
    if (window == "TF_rubi")
        return &program_.rubySenderWindow();
    return nullptr;
}

ui::Control* Tvesk2e::settingsControl(const KeySpec& k) const
{
    ui::Form* form = settingsForm(k.window);
    if (!form || k.property == Property::Member)
        return nullptr;
    if (k.control.empty())
        return form;
    const std::string id = k.window + "." + k.control;
    if (auto it = settingsControls_.find(id); it != settingsControls_.end())
        return it->second;
    ui::Control* found = findByName(*form, k.control);
    if (found)
        settingsControls_.emplace(id, found);
    return found;
}

// Members the table names that are no controls: their value as an integer,
// and the way to set it.
std::optional<int> Tvesk2e::settingsMember(const KeySpec& k) const
{
    const std::string& m = k.control;
    if (k.window == "Tvesk2e") {
        if (m == "BaseStep")
            return BaseStep;
        if (m == "InputterCount")
            return InputterCount;
        if (m == "ScreenMode")
            return ScreenMode;
        if (m == "ColorDialog6")
            return ColorDialog6.Color;
        if (m == "ColorDialog8")
            return ColorDialog8.Color;
        if (m == "ChannelIndex")
            return ComboBox2->ItemIndex();
        if (m == "InputGroup")
            return MemberTable.InputGroup;
        return std::nullopt;
    }
    if (!program_.toolWindowsCreated())
        return std::nullopt;
    if (k.window == "TForm6" && m == "ColorDialog1")
        return program_.liaisonWindow().ColorDialog1.Color;
    if (k.window == "TForm7" && m == "ColorDialog1")
        return program_.karaokeRemoteWindow().ColorDialog1.Color;
    if (k.window == "TForm7" && m == "ColorDialog2")
        return program_.karaokeRemoteWindow().ColorDialog2.Color;
    if (k.window == "TForm15" && m == "ColorDialog1")
        return program_.telopWindow().ColorDialog1.Color;
    return std::nullopt;
}

void Tvesk2e::setSettingsMember(const KeySpec& k, int v)
{
    const std::string& m = k.control;
    if (k.window == "Tvesk2e") {
        // The step box carries the base step in: its own reaction takes it.
        if (m == "BaseStep")
            Edit9->setText(intToStr(v));
        else if (m == "InputterCount")
            InputterCount = v;
        else if (m == "ScreenMode")
            ScreenMode = v;
        else if (m == "ColorDialog6")
            ColorDialog6.Color = v;
        else if (m == "ColorDialog8")
            ColorDialog8.Color = v;
        return;
    }
    if (!program_.toolWindowsCreated())
        return;
    if (k.window == "TForm6" && m == "ColorDialog1")
        program_.liaisonWindow().ColorDialog1.Color = v;
    else if (k.window == "TForm7" && m == "ColorDialog1")
        program_.karaokeRemoteWindow().ColorDialog1.Color = v;
    else if (k.window == "TForm7" && m == "ColorDialog2")
        program_.karaokeRemoteWindow().ColorDialog2.Color = v;
    else if (k.window == "TForm15" && m == "ColorDialog1")
        program_.telopWindow().ColorDialog1.Color = v;
}

std::optional<Bytes> Tvesk2e::keyValue(const KeySpec& k) const
{
    if (k.form == ValueForm::Unused)
        return Bytes{};
    if (k.property == Property::Member) {
        const std::optional<int> v = settingsMember(k);
        if (!v)
            return std::nullopt;
        return intToStr(*v);
    }
    ui::Control* c = settingsControl(k);
    if (!c)
        return std::nullopt;
    const settings::SwitchWords words = k.words();
    switch (k.property) {
    case Property::Text:
        if (auto* e = dynamic_cast<ui::Edit*>(c))
            return e->Text();
        return std::nullopt;
    case Property::Caption:
        if (auto* l = dynamic_cast<ui::Label*>(c))
            return l->Caption();
        return std::nullopt;
    case Property::Checked:
        if (auto* b = dynamic_cast<ui::CheckBox*>(c))
            return Bytes(words.word(b->Checked()));
        return std::nullopt;
    case Property::Visible:
        return Bytes(words.word(c->Visible()));
    case Property::Height:
        return intToStr(c->Height());
    case Property::Width:
        return intToStr(c->Width());
    case Property::Top:
        return intToStr(c->Top());
    case Property::Left:
        return intToStr(c->Left());
    case Property::Colour:
        return intToStr(c->color());
    case Property::FontName:
        return fontOf(*c).Name;
    case Property::FontColour:
        return intToStr(fontOf(*c).Color);
    case Property::FontSize:
        return intToStr(fontOf(*c).Size);
    case Property::FontBold:
    case Property::FontItalic:
    case Property::FontUnderline: {
        ui::FontSpec f = fontOf(*c);
        return Bytes(words.word(styleBit(f, k.property)));
    }
    case Property::Position:
        if (auto* t = dynamic_cast<ui::TrackBar*>(c))
            return intToStr(t->Position());
        return std::nullopt;
    case Property::Member:
        break;
    }
    return std::nullopt;
}

void Tvesk2e::setKeyValue(const KeySpec& k, const Bytes& value)
{
    if (k.form == ValueForm::Unused)
        return;
    const settings::SwitchWords words = k.words();
    const bool numeric = k.form == ValueForm::Integer || k.form == ValueForm::Colour;
    // A value that is no integer stops the application before anything of
    // this key changes.
    const int number = numeric ? settings::integerValue(value) : 0;
    if (k.property == Property::Member) {
        setSettingsMember(k, number);
        return;
    }
    ui::Control* c = settingsControl(k);
    if (!c)
        return;
    switch (k.property) {
    case Property::Text:
        if (auto* e = dynamic_cast<ui::Edit*>(c))
            e->setText(k.form == ValueForm::WebAddress ? settings::webAddressFromValue(value) : value);
        return;
    case Property::Caption:
        if (auto* l = dynamic_cast<ui::Label*>(c))
            l->setCaption(value);
        return;
    case Property::Checked:
        if (auto* b = dynamic_cast<ui::CheckBox*>(c))
            b->setChecked(words.isOn(value));
        return;
    case Property::Visible:
        c->setVisible(words.isOn(value));
        return;
    case Property::Height:
        c->setHeight(number);
        return;
    case Property::Width:
        c->setWidth(number);
        return;
    case Property::Top:
        c->setTop(number);
        return;
    case Property::Left:
        c->setLeft(number);
        return;
    case Property::Colour:
        c->setColor(number);
        return;
    case Property::FontName:
    case Property::FontColour:
    case Property::FontSize:
    case Property::FontBold:
    case Property::FontItalic:
    case Property::FontUnderline: {
        ui::FontSpec f = fontOf(*c);
        if (k.property == Property::FontName)
            f.Name = value;
        else if (k.property == Property::FontColour)
            f.Color = number;
        else if (k.property == Property::FontSize)
            f.Size = ui::boundedFontSize(number);
        else
            styleBit(f, k.property) = words.isOn(value);
        setFontOf(*c, f);
        return;
    }
    case Property::Position:
        if (auto* t = dynamic_cast<ui::TrackBar*>(c))
            t->setPosition(number);
        return;
    case Property::Member:
        return;
    }
}

} // namespace mirelo::display
