/*
 * Formats the current values of an edition's keys as setting lines, the whole memo or one key,
 * through the same formatKeyLine.
 */
#include "suite/settings/settings_writer.h"

#include "suite/settings/settings_file.h"

namespace mirelo::settings {

std::string writtenKeyLines(const KeyTable& keys, const KeyValues& values)
{
    std::string text;
    for (const KeySpec& k : keys.keys()) {
        if (!keys.writes(k))
            continue;
        text += formatKeyLine(k, values.valueOf(k).value_or(std::string{}));
        text += kLineEnd;
    }
    return text;
}

std::string currentKeyLine(const KeyTable& keys, const KeyValues& values, int key)
{
    // writes() is not asked here, so a key left out of the memo still gives its line.
    const KeySpec* k = keys.find(key);
    return k ? formatKeyLine(*k, values.valueOf(*k).value_or(std::string{})) : std::string{};
}

} // namespace mirelo::settings
