#pragma once
// The older generation's settings keys: its numbered settings file's rows,
// one a key, bound to its windows' controls by name.

#include "suite/settings/key_table.h"

namespace mirelo::older {

// The highest key a line of its settings file names.
inline constexpr int kHighestOlderKey = 523;

const settings::KeyTable& olderKeys();

} // namespace mirelo::older
