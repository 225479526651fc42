#include "suite/settings/key_rows.h"

#include "platform/text/cp932.h"
#include "platform/values/system_colours.h"

#include <vector>

namespace mirelo::settings {

namespace {

// The factory value as the writer would put it down: a named system colour
// becomes its number, as the files of existing installations hold it.
std::string factoryText(std::string_view value)
{
    if (value.starts_with('@'))
        if (const std::optional<ui::Color> system = ui::systemColourNamed(value.substr(1)))
            return text::intToStr(*system);
    return text::sj(value);
}

// The bound of an integer key of a size or place, by what it carries.
ValueBound geometryBound(const KeyRow& row)
{
    if (row.form != ValueForm::Integer)
        return {};
    switch (row.property) {
    case Property::Left:
        return {Bound::Left, 0, 0};
    case Property::Top:
        return {Bound::Top, 0, 0};
    case Property::Width:
        return {Bound::Width, 0, 0};
    case Property::Height:
        return {Bound::Height, 0, 0};
    default:
        return {};
    }
}

} // namespace

KeySpec toKeySpec(const KeyRow& row)
{
    KeySpec out;
    out.key = row.key;
    out.window = std::string(row.window);
    out.control = std::string(row.control);
    out.property = row.property;
    out.form = row.form;
    out.comment = text::sj(row.comment);
    out.offComment = text::sj(row.offComment);
    out.onWord = text::sj(row.words.on);
    out.offWord = text::sj(row.words.off);
    out.start = text::sj(row.start);
    out.hasStart = row.hasStart;
    out.written = row.written;
    out.factory = factoryText(row.factory);
    out.factoryStep = row.factoryStep;
    out.factoryByEdition = row.factoryByEdition;
    out.aliasOf = row.aliasOf;
    out.reactions = row.reactions;
    out.spinner = std::string(row.spinner);
    out.bound = row.bound.kind != Bound::None ? row.bound : geometryBound(row);
    for (const ValueCommentRow& c : row.valueComments)
        out.valueComments.push_back({text::sj(c.value), text::sj(c.comment)});
    return out;
}

KeyTable keyTableOf(std::span<const KeyRow> rows, KeyVariant variant)
{
    std::vector<KeySpec> out;
    out.reserve(rows.size());
    for (const KeyRow& row : rows)
        out.push_back(toKeySpec(row));
    return KeyTable(std::move(out), variant);
}

} // namespace mirelo::settings
