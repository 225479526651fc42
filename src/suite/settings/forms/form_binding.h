#pragma once
// A key table's names bound to an edition's windows. The table knows a
// key's control by its form's class name and its own name ("Tvesk2e",
// "Edit8"); the edition says which window a form name is and how to reach
// the members that are no controls, and the binding finds the control by
// its name, reads the key's value off it for the writer, and sets it for
// the applier the way the user would: through the control's own setter, so
// that its reaction runs, once, and only when the value really changes.

#include "suite/settings/key_table.h"
#include "suite/settings/settings_writer.h"

#include "platform/values/font_and_colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mirelo::ui {
class Control;
class Form;
} // namespace mirelo::ui

namespace mirelo::settings {

// The one part of a font that a font key carries (its name, colour, size or
// one style bit), from the font the key set to another that follows it: a
// dialog that opens on it, a sibling box. Nothing for any other property.
void copyFontPart(Property p, const ui::FontSpec& from, ui::FontSpec& to);

// The edition's windows by the names its key table gives them.
class FormDirectory {
public:
    // The window of a form name; null while it is not there (the tool
    // windows are made after the main window) or for a name the edition has
    // no window for.
    virtual ui::Form* form(std::string_view window) const = 0;
    // A key that names a member of its window that is no control (a
    // dialog's colour, a mode number): its value as an integer, nothing
    // when the window is not there, and the way to set it.
    virtual std::optional<int> member(const KeySpec& k) const = 0;
    virtual void setMember(const KeySpec& k, int value) = 0;

protected:
    ~FormDirectory() = default;
};

class FormBinding final : public KeyValues {
public:
    FormBinding(const KeyTable& keys, FormDirectory& forms) : keys_(keys), forms_(forms) {}

    const KeyTable& keys() const { return keys_; }

    // The window a key belongs to; null when it is not there.
    ui::Form* form(const KeySpec& k) const { return formNamed(k.window); }
    ui::Form* formNamed(std::string_view window) const;
    // The control a key names: the window itself for a key without a
    // control name; null for a member, or when the window or a control of
    // that name is not there. Found by name once, then kept.
    ui::Control* control(const KeySpec& k) const;
    // The spinner the key's row names beside its box takes position, as
    // code sets it (no reaction); nothing when it is not there.
    void setSpinner(const KeySpec& k, int position);

    // The key's value as the writer puts it down: the switch word of a
    // check box's or window's state, a number, a text. Nothing when its
    // control is not there or is not of the kind the key's property needs.
    std::optional<std::string> valueOf(const KeySpec& k) const override;
    // The key's control set to value as the user would set it. Raises
    // text::ConvertError for an integer or colour key whose value is no
    // integer, before anything changes. A key whose control or member is
    // not there changes nothing, whatever its value.
    void setValue(const KeySpec& k, const std::string& value);

    // The writer's lines of the table's keys as the controls hold them now
    // (settings_writer.h), and one key's line.
    std::string writtenLines() const { return writtenKeyLines(keys_, *this); }
    std::string currentLine(int key) const { return currentKeyLine(keys_, *this, key); }

private:
    ui::Control* controlOn(const std::string& window, const std::string& name) const;

    const KeyTable& keys_;
    FormDirectory& forms_;
    mutable std::unordered_map<std::string, ui::Control*> controls_;
};

} // namespace mirelo::settings
