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
        return formatLine(entry.key, webAddressValue(value), isHttpAddress(value) ? entry.comment : entry.offComment);
    case ValueForm::Integer:
    case ValueForm::Colour:
    case ValueForm::Text:
    case ValueForm::FileName:
        break;
    }
    return formatLine(entry.key, value, entry.comment);
}

// Only keys this edition reads have an entry: 030 is a placeholder and the
// later build's keys are no settings here, so both come back as null, the
// same as any number the table does not hold.
const KeySpec* findDisplayEditionKey(int key)
{
    const auto keys = displayEditionKeys();
    const auto it = std::find_if(keys.begin(), keys.end(), [key](const KeySpec& k) { return k.key == key; });
    if (it == keys.end() || it->form == ValueForm::Unused || it->written == Written::LaterBuild)
        return nullptr;
    return &*it;
}

std::vector<const KeySpec*> factoryOrder(std::span<const KeySpec> keys)
{
    std::vector<const KeySpec*> out;
    for (const KeySpec& k : keys)
        if (k.factoryStep != FactoryStep::None)
            out.push_back(&k);
    std::stable_sort(out.begin(), out.end(),
                     [](const KeySpec* a, const KeySpec* b) { return a->factoryStep < b->factoryStep; });
    return out;
}

} // namespace mirelo::settings
