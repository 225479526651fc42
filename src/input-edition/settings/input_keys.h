#pragma once
// The input edition's settings keys: the table of every key the writer puts
// down and the applier reads, and the steps of its factory defaults.

#include "suite/settings/key_table.h"

namespace mirelo::input {

// The steps of the factory defaults ("初期値に戻す"), in the order they run:
// the tool windows go down first, then the main window takes its place
// (some windows' places follow it), then the options, and the channel,
// which leaves the partner and searches anew, only once everything else is
// in place.
enum class FactoryStep : int {
    None = settings::kNotReset,
    Windows,   // every tool window with a visibility key hidden
    MainPlace, // the main window at 0, 0 in 640 x 480
    Options,   // every other key, in the table's order
    Channel,   // the channel and the input group
};

// The keys the applier knows lie between 0 and this; anything else is
// ignored (the header 999 among them).
inline constexpr int kHighestAppliedKey = 880;

// The input edition's keys in the writer's order (121 first, 006 before 005,
// 012 before 011, the addresses before 193, then 444 to 880 ascending), the
// appended (801, 802, 166) and never-written keys (071, 072, 139) among them
// at their numbers. Built once.
const settings::KeyTable& inputEditionKeys();

} // namespace mirelo::input
