#pragma once
// The display edition's settings keys: the table of every key the writer
// puts down and the applier reads, and the steps of its factory defaults.

#include "suite/settings/key_table.h"

namespace mirelo::display {

// The steps of the factory defaults ("初期値に戻す"), in the order they
// run. Each step sets its keys as the user would, so their reactions run,
// and the order keeps a later reaction from undoing an earlier value: the
// covers come down before anything is redrawn, the step box (whose
// reaction rewrites the steps per line) comes before the scroll speed, the
// monitor and input rows (whose reaction lays both parts out anew) before
// the parts' own sizes, and the channel change, which leaves the partner
// and searches anew, only once everything else is in place.
enum class FactoryStep : int {
    None = settings::kNotReset, // not reset: the key keeps its value
    Covers,   // the desktop covers
    Geometry, // the main window's size and place
    Screen,   // rows, spacing and step, the caption screen's font and colours
    PartRows, // the rows of the monitor and input parts
    Parts,    // the sizes, fonts and colours of the input and monitor parts
    Scroll,   // the scroll speed
    Options,  // the other options of the main window and the tool windows
    Channel,  // the channel and the input group
    Cipher,   // the comm cipher and its pass phrase
};

// The keys the applier knows lie between 0 and this; anything else is
// ignored (the header 999 among them). The later build knows its keys 810
// to 822 too.
inline constexpr int kHighestAppliedKey = 809;
inline constexpr int kLaterHighestAppliedKey = 822;

inline FactoryStep factoryStepOf(const settings::KeySpec& k) { return static_cast<FactoryStep>(k.factoryStep); }

// The display edition's keys in the writer's order, the appended and
// never-written keys (064, 801, 802, 166) after them; the later build's
// table reads and writes its keys 472 to 476 and 810 to 822 at their
// places. Each built once.
const settings::KeyTable& displayKeys(settings::KeyVariant variant = settings::KeyVariant::Standard);

} // namespace mirelo::display
