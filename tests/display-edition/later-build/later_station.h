#pragma once
// The later display build (mirelo-arvo) on a host of a simulated LAN: the
// display edition's station with the later build's program.

#include "../station.h"

#include "display-edition/later-build/correction_window.h"
#include "display-edition/later-build/later_build.h"

namespace mirelo::testing {

using LaterStation = StationOf<display::LaterBuildProgram>;

} // namespace mirelo::testing
