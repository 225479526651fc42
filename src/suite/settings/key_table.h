#pragma once
// A settings key table: for every key of an edition, which control or member
// it stands for, the form of its value, the comment the writer puts after
// it and the control's start value. The writer, the applier and the
// factory defaults all walk the one table, so a key is declared once. The
// table knows controls by their names only ("Tvesk2e", "Edit8"); the edition
// that owns the forms binds those names to its controls.

#include "suite/settings/key_reactions.h"
#include "suite/settings/setting_line.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo::settings {

// How a value is written and read (the value forms of a settings line).
enum class ValueForm {
    Integer,    // decimal, optional minus sign
    Colour,     // a colour number as a signed decimal integer
    UnsignedColour, // the same 32-bit colour number written unsigned
    Text,       // the control's text, unchanged
    Switch,     // one of the key's two words (true/false, on/off, a style or visibility pair)
    FileName,   // a bare name in the program folder, or "読み込み無し" / "読込無し"
    WebAddress, // "http://..." written as "*..."; the comment tells which form was written
    Unused,     // "030:未使用": written, never read
};

// What of its control a key carries.
enum class Property {
    Text,          // an edit's text
    Caption,       // a label's caption
    Checked,       // a check box
    Visible,       // a window shown or hidden
    Height,
    Width,
    Top,
    Left,
    Colour,        // the control's (or window's) colour
    FontName,      // of the control's font
    FontColour,
    FontSize,
    FontBold,
    FontItalic,
    FontUnderline,
    Position,      // a slider's position
    Member,        // a member of the window that is no control (a dialog's colour, a mode number)
};

// Whether and how the writer puts a key down.
enum class Written {
    Always,     // by SaveSettingsToMemo, in table order
    LaterBuild, // only by the later build, at its place in the order
    Appended,   // by the saving operations after the memo (801, 802, 166)
    Never,      // read but never written (064, the other writers' colours)
};

// A value with the comment the writer puts after it, for a key whose
// comment names its value among more than two ("3:ひらがな...").
struct ValueComment {
    std::string value;
    std::string comment;
};

// How far a key's number may go. A file or a partner's batch may hold any
// number; a window larger than the desktop, a place far beyond it or more
// rows than a screen could show would cost memory and time without showing
// anything more, so a value beyond its key's bound is taken at the bound.
enum class Bound {
    None,
    Left,   // a place across the desktop: one desktop's width either side of its left edge
    Top,    // the same downwards
    Width,  // a size: 0 up to the desktop's width
    Height, // 0 up to the desktop's height
    Count,  // rows, columns, spacing, steps: least up to most
};

struct ValueBound {
    Bound kind = Bound::None;
    int least = 0;
    int most = 0;
};

// The desktop the geometry keys are bounded to: every monitor's area
// together.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// The factory defaults ("初期値に戻す") run in steps of the edition's own,
// numbered from 1 in the order they run; 0 is a key they leave alone.
// Within a step the keys go in the table's order.
inline constexpr int kNotReset = 0;

// One key, with its texts in CP932.
struct KeySpec {
    int key = 0;
    // The class name of the form that holds the control ("Tvesk2e",
    // "TForm2", ...).
    std::string window;
    // The control's name on that form; empty when the key is the window's
    // own (its size, place or visibility); the member's name for Member.
    std::string control;
    Property property = Property::Text;
    ValueForm form = ValueForm::Text;
    // The comment as written. For a switch whose comment changes with its
    // state, and for the web address, this is the comment of the "on"
    // state (an address that begins with "http://") and offComment the
    // other one; otherwise offComment is empty.
    std::string comment;
    std::string offComment;
    // The two words of a switch (in CP932): "true"/"false", "on"/"off", a
    // style pair or a visibility pair.
    std::string onWord;
    std::string offWord;
    // The control's value before any settings apply, as the writer would
    // write it ("6", the "on" or "off" word of a switch); empty when the
    // window layout gives none.
    std::string start;
    bool hasStart = false;
    Written written = Written::Always;
    // The value the factory defaults give the key, as the writer would
    // write it, and the edition's step that gives it (kNotReset: the key is
    // left alone).
    // factoryByEdition: the value is the edition's to work out (a place
    // relative to the main window, the deployment's web page or pass
    // phrase, the cleared picture slots), and factory is empty.
    std::string factory;
    int factoryStep = kNotReset;
    bool factoryByEdition = false;
    // A second number of another key: a line of this key is read as a line
    // of aliasOf (-1: none). Never written.
    int aliasOf = -1;
    // For a key whose comment follows its value: each value's comment; the
    // comment above stands for any other value.
    std::vector<ValueComment> valueComments;
    // How far its number may go.
    ValueBound bound;
    // What applying it does beyond setting its control, and the spinner
    // beside its box, on the same window, for SpinnerFollows.
    Reactions reactions;
    std::string spinner;

    bool isSwitch() const { return form == ValueForm::Switch; }
    SwitchWords words() const { return {onWord, offWord}; }
};

// The line the writer puts down for a key whose control holds value: for a
// switch, value is the word of its state and picks the comment; for the web
// address, value is the control's text (written in its "*" form); for 030,
// the bare "030:未使用".
std::string formatKeyLine(const KeySpec& spec, std::string_view value);

// The lowest and highest value a key's bound lets stand on this desktop;
// nothing for a key without a bound.
std::optional<std::pair<int, int>> boundRange(const KeySpec& spec, const ScreenArea& desktop);
// The same for a bound alone: the window places and sizes that other
// texts (slide pages) give are held to the geometry keys' bounds.
std::optional<std::pair<int, int>> boundRange(const ValueBound& bound, const ScreenArea& desktop);
// The value as the key's bound lets it stand: nothing when it stands as it
// is (the key has no bound, the number is inside it, or the value is no
// integer, whose conversion error stays the key's own), otherwise the bound
// it is cut to, as the writer would put it down.
std::optional<std::string> cutToBound(const KeySpec& spec, std::string_view value, const ScreenArea& desktop);
// The explanation page's line for a value cut to its key's bound.
std::string valueCutText(int key, std::string_view value, std::string_view cut);

// Which build of an edition a table serves: the later display build reads
// and writes the rows marked Written::LaterBuild at their places, the
// others pass over them.
enum class KeyVariant { Standard, LaterBuild };

// An edition's keys in the writer's order, the appended and never-written
// keys after them.
class KeyTable {
public:
    KeyTable() = default;
    explicit KeyTable(std::vector<KeySpec> keys, KeyVariant variant = KeyVariant::Standard);
    // A table of a file of its own kind: its line 0 is header (CP932), not
    // the editions' headerLine(), so neither reads the other's file.
    KeyTable(std::vector<KeySpec> keys, std::string header);

    KeyVariant variant() const { return variant_; }
    // The line 0 a memo of this table must open with, byte for byte.
    const std::string& header() const { return header_; }
    // Whether the writer puts the key down in table order.
    bool writes(const KeySpec& k) const
    {
        return k.written == Written::Always || (k.written == Written::LaterBuild && variant_ == KeyVariant::LaterBuild);
    }

    std::span<const KeySpec> keys() const { return keys_; }
    // The entry of a key the edition reads; null for any other number. A
    // placeholder (030), and the later build's keys in a table of another
    // build, are in the table for the writer's order only and come back as
    // null too. An alias gives the
    // entry of the key it stands for.
    const KeySpec* find(int key) const;
    // Whether the key is the table's placeholder ("030:未使用"): written,
    // and passed over in silence when read.
    bool isPlaceholder(int key) const;
    // The keys the factory defaults reset, in the order they reset them:
    // step by step, each step in the table's order.
    std::vector<const KeySpec*> factoryOrder() const;

private:
    std::vector<KeySpec> keys_;
    KeyVariant variant_ = KeyVariant::Standard;
    std::string header_ = headerLine();
    // Indexes into keys_ of the keys find() gives, sorted by key.
    std::vector<std::pair<int, std::size_t>> readable_;
};

} // namespace mirelo::settings
