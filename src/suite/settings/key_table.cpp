/*
 * Turns key table rows into settings lines, holds numbers to the desktop or to a fixed range, and
 * answers lookups by key number. The KeyTable constructor builds a sorted index of the readable
 * rows once, and find() searches it by halves. Placeholder checks and the factory order walk the
 * full rows instead, since the index leaves some out. Rows are handed out as pointers into the
 * table's own storage, so they hold while the table lives and is not assigned to or moved from.
 */
#include "suite/settings/key_table.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::settings {

std::string formatKeyLine(const KeySpec& entry, std::string_view value)
{
    switch (entry.form) {
    case ValueForm::Unused: {
        static const std::string unused = text::sj("未使用");
        return formatBareLine(entry.key, unused);
    }
    case ValueForm::Switch: {
        // Any value but the "on" word is off, as when the line is read back.
        const bool on = entry.words().isOn(value);
        if (entry.offComment.empty())
            return formatSwitchLine(entry.key, on, entry.words(), entry.comment);
        return formatSwitchLine(entry.key, on, entry.words(), entry.comment, entry.offComment);
    }
    case ValueForm::WebAddress:
        // The comment is picked from the value as passed in, before webAddressValue rewrites it.
        return formatLine(entry.key, webAddressValue(value), isHttpAddress(value) ? entry.comment : entry.offComment);
    case ValueForm::Integer:
    case ValueForm::Colour:
    case ValueForm::UnsignedColour:
    case ValueForm::Text:
    case ValueForm::FileName:
        break;
    }
    // The match is on exact text and the first one wins; a value not listed gets the key's general
    // comment.
    for (const ValueComment& c : entry.valueComments)
        if (c.value == value)
            return formatLine(entry.key, value, c.comment);
    return formatLine(entry.key, value, entry.comment);
}

std::optional<std::pair<int, int>> boundRange(const KeySpec& spec, const ScreenArea& desktop)
{
    return boundRange(spec.bound, desktop);
}

std::optional<std::pair<int, int>> boundRange(const ValueBound& bound, const ScreenArea& desktop)
{
    // A negative size would turn the range round, and std::clamp needs its low end no higher than
    // its high end.
    const int width = std::max(0, desktop.width);
    const int height = std::max(0, desktop.height);
    switch (bound.kind) {
    case Bound::None:
        return std::nullopt;
    case Bound::Left:
        // With left -1920 and width 3840 the range is -5760 to 1920.
        return std::pair{desktop.left - width, desktop.left + width};
    case Bound::Top:
        return std::pair{desktop.top - height, desktop.top + height};
    case Bound::Width:
        return std::pair{0, width};
    case Bound::Height:
        return std::pair{0, height};
    case Bound::Count:
        return std::pair{bound.least, bound.most};
    }
    return std::nullopt;
}

std::optional<std::string> cutToBound(const KeySpec& spec, std::string_view value, const ScreenArea& desktop)
{
    const std::optional<std::pair<int, int>> range = boundRange(spec, desktop);
    if (!range)
        return std::nullopt;
    int v = 0;
    try {
        v = integerValue(value);
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
    // On a desktop 1920 wide, a Width of 2500 becomes "1920", while 800 gives nothing and keeps
    // its own spelling.
    const int cut = std::clamp(v, range->first, range->second);
    if (cut == v)
        return std::nullopt;
    return text::intToStr(cut);
}

std::string valueCutText(int key, std::string_view value, std::string_view cut)
{
    // The value and the cut are joined in unconverted, so both must already be CP932.
    return keyText(key) + text::sj("の値「") + std::string(value) + text::sj("」は範囲外のため「") +
           std::string(cut) + text::sj("」にしました。");
}

// Delegates with the default variant, so LaterBuild rows are not readable in such a table.
KeyTable::KeyTable(std::vector<KeySpec> keys, std::string header) : KeyTable(std::move(keys))
{
    header_ = std::move(header);
}

KeyTable::KeyTable(std::vector<KeySpec> keys, KeyVariant variant) : keys_(std::move(keys)), variant_(variant)
{
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const KeySpec& k = keys_[i];
        const bool otherBuild = k.written == Written::LaterBuild && variant_ != KeyVariant::LaterBuild;
        if (k.form != ValueForm::Unused && !otherBuild && k.aliasOf < 0)
            readable_.emplace_back(k.key, i);
    }
    // An alias reads as the first entry of the key it stands for; one that
    // stands for a key the table does not read is not read either.
    std::vector<std::pair<int, std::size_t>> aliases;
    // Aliases gather in a list of their own: growing readable_ inside the loop over it would
    // invalidate the iterators. An alias of an alias finds no match here and is dropped.
    for (const KeySpec& k : keys_) {
        if (k.aliasOf < 0)
            continue;
        for (const auto& [key, index] : readable_)
            if (key == k.aliasOf) {
                aliases.emplace_back(k.key, index);
                break;
            }
    }
    // Placed last, so after the stable sort a key's own row comes before an alias with the same
    // number.
    readable_.insert(readable_.end(), aliases.begin(), aliases.end());
    // The first entry of a key wins, as a walk in table order would find it.
    std::stable_sort(readable_.begin(), readable_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

const KeySpec* KeyTable::find(int key) const
{
    const auto it = std::lower_bound(readable_.begin(), readable_.end(), key,
                                     [](const auto& entry, int k) { return entry.first < k; });
    if (it == readable_.end() || it->first != key)
        return nullptr;
    // For an alias the returned row's key is the target's number, not the one asked for.
    return &keys_[it->second];
}

bool KeyTable::isPlaceholder(int key) const
{
    return std::any_of(keys_.begin(), keys_.end(),
                       [key](const KeySpec& k) { return k.key == key && k.form == ValueForm::Unused; });
}

std::vector<const KeySpec*> KeyTable::factoryOrder() const
{
    std::vector<const KeySpec*> out;
    for (const KeySpec& k : keys_)
        if (k.factoryStep != kNotReset)
            out.push_back(&k);
    // Steps 2, 1, 2 in table order come out as the second row, the first, then the third.
    std::stable_sort(out.begin(), out.end(),
                     [](const KeySpec* a, const KeySpec* b) { return a->factoryStep < b->factoryStep; });
    return out;
}

} // namespace mirelo::settings
