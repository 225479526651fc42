/*
 * Carries settings between their text form and the live windows, in both directions. A key's
 * property decides the route: Member goes through forms_, while the others go to a control found
 * by window and control name, or to the window itself when the control name is empty. valueOf
 * turns the current state into text and setValue parses text and applies it, with the key's form
 * choosing the number or colour conversion and its words spelling the switches. Controls found by
 * name are kept in controls_, which both directions share, so a later key for the same control
 * skips the tree search.
 */
#include "suite/settings/forms/form_binding.h"

#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <memory>

namespace mirelo::settings {

using text::intToStr;

namespace {

// A shown window placed or sized from a file or a partner stands where its
// own rule keeps it (inside the work area, its title bar on the screen), as
// when it shows.
void keepPlaced(ui::Control& c)
{
    if (auto* f = dynamic_cast<ui::Form*>(&c); f && f->Visible() && f->OnPlace)
        f->OnPlace();
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins, so a name used twice in a window reaches the earlier one. The root's own name is not
// compared.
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

// Returns a reference into f, so the caller can read or assign the flag through it. Whatever is
// neither FontBold nor FontItalic lands on Underline, so pass one of the three style properties.
bool& styleBit(ui::FontSpec& f, Property p)
{
    if (p == Property::FontBold)
        return f.Bold;
    if (p == Property::FontItalic)
        return f.Italic;
    return f.Underline;
}

} // namespace

// Copies the one field that p names and leaves the rest of the target font alone; a property that
// is no font part changes nothing.
void copyFontPart(Property p, const ui::FontSpec& from, ui::FontSpec& to)
{
    switch (p) {
    case Property::FontName:
        to.Name = from.Name;
        break;
    case Property::FontColour:
        to.Color = from.Color;
        break;
    case Property::FontSize:
        to.Size = from.Size;
        break;
    case Property::FontBold:
        to.Bold = from.Bold;
        break;
    case Property::FontItalic:
        to.Italic = from.Italic;
        break;
    case Property::FontUnderline:
        to.Underline = from.Underline;
        break;
    default:
        break;
    }
}

ui::Form* FormBinding::formNamed(std::string_view window) const { return forms_.form(window); }

ui::Control* FormBinding::control(const KeySpec& k) const
{
    // A member has no control behind it; its callers go through forms_ instead.
    if (k.property == Property::Member)
        return nullptr;
    return controlOn(k.window, k.control);
}

ui::Control* FormBinding::controlOn(const std::string& window, const std::string& name) const
{
    // The form is asked for before the cache is consulted, so a window that forms_ does not give
    // yields null even if its controls were found earlier.
    ui::Form* form = formNamed(window);
    if (!form)
        return nullptr;
    if (name.empty())
        return form;
    // The window is part of the cache key because two windows may each have a control of the same
    // name.
    const std::string id = window + "." + name;
    if (auto it = controls_.find(id); it != controls_.end())
        return it->second;
    ui::Control* found = findByName(*form, name);
    // A miss is not stored, so a control added to the window later is still found. A hit is a
    // plain pointer returned without another look at the tree: its entry must not be used after
    // the control is destroyed.
    if (found)
        controls_.emplace(id, found);
    return found;
}

// Does nothing when the key names no spinner, or when the name leads to nothing or to a control
// that is no UpDown.
void FormBinding::setSpinner(const KeySpec& k, int position)
{
    if (k.spinner.empty())
        return;
    if (auto* spinner = dynamic_cast<ui::UpDown*>(controlOn(k.window, k.spinner)))
        spinner->setPosition(position);
}

// An empty optional means there was nothing to read: no member, no control, or a control of the
// wrong type for the property. An empty string is a real value, and is also what an Unused key
// gives without any lookup.
std::optional<std::string> FormBinding::valueOf(const KeySpec& k) const
{
    if (k.form == ValueForm::Unused)
        return std::string{};
    if (k.property == Property::Member) {
        const std::optional<int> v = forms_.member(k);
        if (!v)
            return std::nullopt;
        // Any nonzero member reads as on: 5 gives the same word as 1, and setValue turns that word
        // back into 1, not 5.
        if (k.isSwitch())
            return std::string(k.words().word(*v != 0));
        if (k.form == ValueForm::UnsignedColour)
            return unsignedColourText(*v);
        return intToStr(*v);
    }
    ui::Control* c = control(k);
    if (!c)
        return std::nullopt;
    const SwitchWords words = k.words();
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
            return std::string(words.word(b->Checked()));
        return std::nullopt;
    case Property::Visible:
        return std::string(words.word(c->Visible()));
    case Property::Height:
        return intToStr(c->Height());
    case Property::Width:
        return intToStr(c->Width());
    case Property::Top:
        return intToStr(c->Top());
    case Property::Left:
        return intToStr(c->Left());
    case Property::Colour:
        return k.form == ValueForm::UnsignedColour ? unsignedColourText(c->color()) : intToStr(c->color());
    case Property::FontName:
        return fontOf(*c).Name;
    case Property::FontColour:
        return intToStr(fontOf(*c).Color);
    case Property::FontSize:
        return intToStr(fontOf(*c).Size);
    case Property::FontBold:
    case Property::FontItalic:
    case Property::FontUnderline: {
        // A copy, since styleBit needs a font it could modify; the control is not touched.
        ui::FontSpec f = fontOf(*c);
        return std::string(words.word(styleBit(f, k.property)));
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

void FormBinding::setValue(const KeySpec& k, const std::string& value)
{
    if (k.form == ValueForm::Unused)
        return;
    const SwitchWords words = k.words();
    // UnsignedColour is left out here because it has its own parser below. With a form that is
    // none of the three, number stays 0, so a key for a size, position or colour needs a numeric
    // form.
    const bool numeric = k.form == ValueForm::Integer || k.form == ValueForm::Colour;
    // A key whose control or member is not there (yet) is written empty and
    // read as nothing: its value is not looked at.
    if (k.property == Property::Member ? !forms_.member(k) : !control(k))
        return;
    // A value that is no integer stops the application before anything of
    // this key changes.
    const int number = k.form == ValueForm::UnsignedColour ? unsignedColourValue(value)
                       : numeric                           ? integerValue(value)
                                                           : 0;
    if (k.property == Property::Member) {
        forms_.setMember(k, k.isSwitch() ? (words.isOn(value) ? 1 : 0) : number);
        return;
    }
    ui::Control* c = control(k);
    switch (k.property) {
    case Property::Text:
        // The address conversion is on the way in only; valueOf returns the box's text as it
        // stands.
        if (auto* e = dynamic_cast<ui::Edit*>(c))
            e->setText(k.form == ValueForm::WebAddress ? webAddressFromValue(value) : value);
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
        // Runs after each single size or position key, not once after all four, so a visible form
        // may be moved by its own rule between its Top and its Left.
        keepPlaced(*c);
        return;
    case Property::Width:
        c->setWidth(number);
        keepPlaced(*c);
        return;
    case Property::Top:
        c->setTop(number);
        keepPlaced(*c);
        return;
    case Property::Left:
        c->setLeft(number);
        keepPlaced(*c);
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
        // Changes one field in a copy of the whole font and puts the copy back, so the name,
        // colour, size and styles set by other keys survive.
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
    // Already handled before the switch, as a member has no control to set.
    case Property::Member:
        return;
    }
}

} // namespace mirelo::settings
