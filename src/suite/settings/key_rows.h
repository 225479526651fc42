#pragma once
// A key table as an edition types it: one constant row per key, its texts in
// UTF-8 as they read, turned into the CP932 KeySpecs of a KeyTable once, on
// first use. The builders keep a row on one line: the factory step is the
// edition's own enumeration, taken as its number.

#include "suite/settings/key_table.h"

#include <span>
#include <string_view>

namespace mirelo::settings {

struct ValueCommentRow {
    std::string_view value;
    std::string_view comment;
};

struct KeyRow {
    int key = 0;
    std::string_view window{};
    std::string_view control{};
    Property property = Property::Text;
    ValueForm form = ValueForm::Text;
    std::string_view comment{};
    std::string_view offComment{};
    SwitchWords words{};
    std::string_view start{};
    bool hasStart = false;
    Written written = Written::Always;
    std::string_view factory{};
    int factoryStep = kNotReset;
    bool factoryByEdition = false;
    int aliasOf = -1;
    std::span<const ValueCommentRow> valueComments{};
    // An integer key of a window's or control's size or place is bounded
    // to the desktop by its property; any other key's bound is its row's.
    ValueBound bound{};
    Reactions reactions{};
    std::string_view spinner{};

    constexpr KeyRow starts(std::string_view value) const
    {
        KeyRow r = *this;
        r.start = value;
        r.hasStart = true;
        return r;
    }
    constexpr KeyRow checked() const { return starts(words.on); }
    constexpr KeyRow hidden() const { return starts(words.off); }
    constexpr KeyRow as(Written w) const
    {
        KeyRow r = *this;
        r.written = w;
        return r;
    }
    // The value the factory defaults give the key, and the edition's step
    // that gives it. A system colour may be named ("@clWindow", written in
    // the class library's form), or written out as a number.
    template <class Step>
    constexpr KeyRow reset(Step step, std::string_view value) const
    {
        KeyRow r = *this;
        r.factory = value;
        r.factoryStep = static_cast<int>(step);
        return r;
    }
    template <class Step>
    constexpr KeyRow resetOn(Step step) const
    {
        return reset(step, words.on);
    }
    template <class Step>
    constexpr KeyRow resetOff(Step step) const
    {
        return reset(step, words.off);
    }
    // A factory value that only the edition knows (a place relative to the
    // main window, the deployment's pass phrase, ...).
    template <class Step>
    constexpr KeyRow resetByEdition(Step step) const
    {
        KeyRow r = reset(step, {});
        r.factoryByEdition = true;
        return r;
    }
    // A second number of another key, read as that key and never written.
    constexpr KeyRow aliasFor(int other) const
    {
        KeyRow r = as(Written::Never);
        r.aliasOf = other;
        return r;
    }
    // A number held in a text box that is a size or place all the same.
    constexpr KeyRow within(Bound kind) const
    {
        KeyRow r = *this;
        r.bound = {kind, 0, 0};
        return r;
    }
    // A count (rows, columns, spacing, steps) of at most most.
    constexpr KeyRow counting(int most, int least = 0) const
    {
        KeyRow r = *this;
        r.bound = {Bound::Count, least, most};
        return r;
    }
    // What applying the key does beyond setting its control, or instead.
    constexpr KeyRow reacts(Reaction reaction) const
    {
        KeyRow r = *this;
        r.reactions = reactions.with(reaction);
        return r;
    }
    // The spinner beside the key's box, which takes its number.
    constexpr KeyRow withSpinner(std::string_view name) const
    {
        KeyRow r = reacts(Reaction::SpinnerFollows);
        r.spinner = name;
        return r;
    }
    constexpr KeyRow commentsByValue(std::span<const ValueCommentRow> comments) const
    {
        KeyRow r = *this;
        r.valueComments = comments;
        return r;
    }
};

KeySpec toKeySpec(const KeyRow& row);
// The table of the rows, in their order, for one build.
KeyTable keyTableOf(std::span<const KeyRow> rows, KeyVariant variant = KeyVariant::Standard);

} // namespace mirelo::settings
