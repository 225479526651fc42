#include "older-generation/settings/older_keys.h"

namespace mirelo::older {

// The rows come with the settings, input and display code; until then a
// file's lines name no key of this table and change nothing.
const settings::KeyTable& olderKeys()
{
    static const settings::KeyTable table;
    return table;
}

} // namespace mirelo::older
