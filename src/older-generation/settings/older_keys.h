#pragma once
// The older generation's settings keys: its numbered settings file's rows,
// one a key, bound to its windows' controls by name.

#include "suite/settings/key_table.h"

namespace mirelo::older {

// The highest key a line of its settings file names.
inline constexpr int kHighestOlderKey = 523;

// The steps of the factory defaults ("初期値に戻す"). Every row carries the
// value the defaults give it; the steps that give them come with the
// defaults themselves.
enum class FactoryStep : int {
    None = settings::kNotReset,
};

// The keys in the writer's order (the header, then 121, 000 to 277 with
// 006, 012 and 193 moved, 500 to 523), then 137, which is read only, and
// the own name 166, which the saving operations append.
const settings::KeyTable& olderKeys();

} // namespace mirelo::older
