#pragma once
// One display edition on Qt's own loop (not the tests' virtual clock), for
// the benchmarks of its slide pre-roll window: made once a run, kept to the
// end, with the warning switch off so that no advice piles up in the
// scripted dialogs.

#include "../display-edition/station.h"

namespace mirelo::testing {

struct SlideWindowWorld {
    Lan lan;
    sys::QtScheduler loop;
    Station station{lan, "A", {"192.168.1.10/24"}};

    SlideWindowWorld()
    {
        station.start(loop);
        station.w().CheckBox23->setChecked(false);
    }
    display::TForm3& f() { return station.program->slidePreRollWindow(); }
};

} // namespace mirelo::testing
